/*
 * Draws small scenes through the engine and compares the resulting pixels with values worked out
 * by hand or with a second rendering of the same scene. A test hangs nodes under the shared scene,
 * lets time run where something moves, and calls drawFrame, after which the pixel checks look at
 * that latest frame. Any change to the scene therefore needs another drawFrame before the next
 * check, while director.capture hands back a separate image for comparing whole pictures.
 * Coordinates have y growing upwards. The gallery at the end reuses the drawing fixture and its
 * assets to show many kinds of node together.
 */
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/render/snapshot.h"
#include "engine/scene/color_layer.h"
#include "engine/scene/label.h"
#include "engine/scene/motion_streak.h"
#include "engine/scene/particle_burst.h"
#include "engine/scene/progress.h"
#include "engine/scene/rect_clip.h"
#include "engine/scene/stencil_clip.h"
#include "engine/skeleton/skeleton.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "engine/widgets/table_view.h"
#include "tests/engine/engine_test.h"

namespace test {
namespace {

constexpr Color kGreen{0, 255, 0};
constexpr Color kBlue{0, 0, 255};
constexpr Vec2 kMiddle{200, 200};

// The rectangles count from the upper left corner of the picture, whose quarters are 20 wide. Red
// spans 2 to 18 and white 22 to 38 both ways, which keeps each region two texels inside its
// quarter, so no neighbouring colour can bleed in when the region is drawn turned. The image path
// is relative to the folder of the atlas.
constexpr const char* kAtlas = R"({"image": "../quarters.png",
    "regions": {"red": [2, 2, 16, 16], "white": [22, 22, 16, 16]}})";
/// A white body, and a red hand on an arm that swings from the right to straight down.
constexpr const char* kSkeleton = R"({
    "bones": [{"name": "root"}, {"name": "arm", "parent": "root"}],
    "slots": [{"name": "body", "bone": "root", "region": "white"},
              {"name": "hand", "bone": "arm", "region": "red", "x": 30, "additive": true}],
    "animations": {"swing": {"duration": 1, "tracks": [
        {"bone": "arm", "property": "rotation", "keys": [[0, 0], [0.5, 90], [1, 90]]}]}}})";

// Supplies the assets and node builders that the drawing tests share. Googletest constructs a new
// fixture for each test, so the constructor writes its files again every time and a test may add
// its own beside them.
class EngineDrawing : public EngineTest {
protected:
    EngineDrawing() {
        writeAsset("figure/a.atlas", kAtlas);
        writeAsset("figure/a.skel", kSkeleton);
        // Swaps red and blue and leaves green and alpha alone, so a sprite that really uses this
        // shader is easy to tell from one drawn the normal way.
        writeAsset("swap.fsh", R"(precision mediump float; varying vec2 v_texCoord; uniform sampler2D u_texture;
                                  void main() { gl_FragColor = texture2D(u_texture, v_texCoord).bgra; })");
    }

    /// The middles of the four quarters of a picture of 40x40, in reading order.
    std::vector<Pixel> quartersAround(glm::ivec2 point) const {
        // The upper row comes first because y grows upwards. An offset of 10 hits the middle of a
        // quarter that is 20 wide, far from edges where filtering would mix colours.
        return {pixelAt(point.x - 10, point.y + 10), pixelAt(point.x + 10, point.y + 10),
                pixelAt(point.x - 10, point.y - 10), pixelAt(point.x + 10, point.y - 10)};
    }

    // Counts exact matches only, alpha included, so the blended pixels along a smooth edge are
    // left out.
    long countOf(Pixel pixel) const { return std::ranges::count(frame.pixels, pixel); }

    // Reaches from -kSide to kSide on both axes of its parent. Under a parent at the origin it
    // fills the whole picture, so whatever shape then shows comes from the clips above it.
    static Ref<ColorLayer> sheet(Color color) {
        Ref<ColorLayer> layer = ColorLayer::create(color, Size{2 * kSide, 2 * kSide});
        layer->setPosition({-kSide, -kSide});
        return layer;
    }

    // The disc in the picture has a radius of 20, so a radius of 100 needs a scale of 5. Only the
    // stencil sprite is moved and scaled; the clip node itself stays at its origin, so children
    // added to it keep the coordinates of the clip's parent.
    static Ref<StencilClip> discClip(Vec2 centre, float radius) {
        const Ref<Sprite> disc = Sprite::create("disc.png");
        disc->setPosition(centre);
        disc->setScale(radius / 20);
        return StencilClip::create(disc);
    }

    // Emits about 0.2 * 200 = 40 particles that live one second each, so the last one is gone 1.2
    // seconds after the start. The tests that run time rely on that sum.
    static Ref<ParticleBurst> burst() {
        return ParticleBurst::create(ParticleBurst::Recipe{.image = "disc.png",
                                                           .emitSeconds = 0.2f,
                                                           .particlesPerSecond = 200,
                                                           .lifeSeconds = {1, 0},
                                                           .speed = {70, 10},
                                                           .startSize = {8, 0},
                                                           .endSize = {4, 0},
                                                           .startSpin = {},
                                                           .endSpin = {}});
    }
};

TEST_F(EngineDrawing, SpritesAreTurnedFlippedCutAndBlended) {
    struct Case {
        const char* name;
        std::function<void(Sprite&)> change;
        std::vector<Pixel> quarters;
    };
    const Pixel r = kRedPixel, g = kGreenPixel, b = kBluePixel, w = kWhitePixel;
    const Pixel behind{0, 0, 100, 255};
    // Each row lists the expected colours in reading order; the plain picture is red, green, blue,
    // white. The faded row follows from 51 / 255 = 0.2: red gives 51, the blue behind keeps 100 *
    // 0.8 = 80, and the blue quarter ends at 51 + 80 = 131. Additive sums are capped at 255, so
    // blue and white come out unchanged.
    const std::vector<Case> cases{
        {"plain", [](Sprite&) {}, {r, g, b, w}},
        {"clockwise", [](Sprite& sprite) { sprite.setRotation(90); }, {b, r, w, g}},
        {"flipped", [](Sprite& sprite) { sprite.setFlippedX(true); }, {g, r, w, b}},
        {"mirrored", [](Sprite& sprite) { sprite.setScale(1, -1); }, {b, w, r, g}},
        {"anchored",
         [](Sprite& sprite) {
             // With its lower left corner on the middle, the sprite covers 200 to 240 both ways.
             // Only the upper right sample hits it, and there it meets the lower left quarter,
             // which is blue.
             sprite.setAnchor({0, 0});
         },
         {behind, b, behind, behind}},
        {"upper half",
         [](Sprite& sprite) {
             // The rectangle starts at the top of the picture and stops at 18, short of the seam
             // at 20. At twice the size it covers y from 182 to 218, so the samples at 190 and 210
             // both fall in the upper row of quarters.
             sprite.setTextureRect({{0, 0}, {40, 18}}), sprite.setScale(2);
         },
         {r, g, r, g}},
        {"empty rectangle", [](Sprite& sprite) { sprite.setTextureRect({}); }, {behind, behind, behind, behind}},
        {"tinted", [](Sprite& sprite) { sprite.setColor(kRed); }, {r, kBlackPixel, kBlackPixel, r}},
        {"faded",
         [](Sprite& sprite) { sprite.setOpacity(51); },
         {{51, 0, 80, 255}, {0, 51, 80, 255}, {0, 0, 131, 255}, {51, 51, 131, 255}}},
        {"additive", [](Sprite& sprite) { sprite.setAdditive(true); }, {{255, 0, 100, 255}, {0, 255, 100, 255}, b, w}},
        {"shader", [](Sprite& sprite) { sprite.setShader("swap.fsh"); }, {b, g, r, w}}};
    // A dark blue ground rather than black makes blending visible, since fading and adding would
    // otherwise leave no trace of what lies behind.
    scene->addChildAt({100, 100}, ColorLayer::create(Color{0, 0, 100}, Size{200, 200}));
    for (const auto& [name, change, quarters] : cases) {
        Sprite* sprite = scene->addChildAt(kMiddle, Sprite::create("quarters.png"));
        change(*sprite);
        drawFrame();
        EXPECT_EQ(quartersAround(kMiddle), quarters) << name;
        // The next case has to start from the bare ground, or the sprite of this one would show
        // behind it.
        sprite->removeFromParent();
    }
}

TEST_F(EngineDrawing, ChildrenStartAtTheirParentsCornerAndAreDrawnByZThenByAge) {
    Sprite* parent = scene->addChildAt(kMiddle, Sprite::create("white.png"));
    // The parent's lower left corner is at (180, 180), so this red layer covers x from 200 to 220
    // and y from 180 to 190. It is added first but has the highest z, and must therefore still lie
    // above the green and blue layers added after it.
    Node* high = parent->addChildAt({20, 0}, ColorLayer::create(kRed, Size{20, 10}), 1);
    parent->addChildAt({10, 0}, ColorLayer::create(kGreen, Size{30, 20}));
    parent->addChildAt({30, 0}, ColorLayer::create(kBlue, Size{10, 20}));
    parent->addChildAt({-10, -10}, ColorLayer::create(kBlue, Size{50, 50}), -1);
    drawFrame();
    // The layer at z -1 starts 10 below and left of the parent's corner and is 50 wide, so it
    // alone sets the lit area. It is drawn beneath its parent, as the white pixel at (185, 185)
    // shows.
    EXPECT_EQ(litArea(), (Rect{{170, 170}, {50, 50}}));
    EXPECT_EQ(pixelAt(185, 185), kWhitePixel);
    EXPECT_EQ(pixelAt(195, 185), kGreenPixel);
    EXPECT_EQ(pixelAt(215, 185), kRedPixel);
    EXPECT_EQ(pixelAt(215, 195), kBluePixel);

    // Adding a child again under the parent it already has changes its z. At -1 the red layer goes
    // beneath the parent's own white picture, which covers it completely.
    high->parent()->addChild(high, -1);
    drawFrame();
    EXPECT_EQ(countOf(kRedPixel), 0);
    parent->setVisible(false);
    drawFrame();
    EXPECT_TRUE(litArea().isEmpty());
}

TEST_F(EngineDrawing, DroppingCoveredQuadsChangesNoPixel) {
    // A sprite with a shader of its own never counts as a cover, so the same scene drawn that way is the reference.
    writeAsset("same.fsh", R"(precision highp float; varying vec2 v_texCoord; varying vec4 v_color;
        uniform sampler2D u_texture; void main() { gl_FragColor = texture2D(u_texture, v_texCoord) * v_color; })");
    // The fixed seed repeats the same sequence of numbers on every run, so a failing round can be
    // reproduced.
    std::mt19937 generator(1);
    const auto below = [&](unsigned limit) { return static_cast<std::uint8_t>(generator() % limit); };
    // Points lie on a grid of 50.3, from 0 to 402.4. Sprite sizes are multiples of 100.6, twice
    // that step, so the edges of centred, unturned sprites fall on the same grid. Many edges thus
    // coincide at fractions of a pixel, where a mistake about what is covered would show.
    const auto gridPoint = [&] { return Vec2{below(9), below(9)} * 50.3f; };
    for (int round = 0; round < 20; ++round) {
        std::vector<Sprite*> sprites;
        for (int count = 0; count < 14; ++count) {
            Node* parent = scene;
            if (below(5) == 0) parent = parent->addChild(RectClip::create(Rect{gridPoint(), {150, 150}}));
            if (below(5) == 0) parent = parent->addChild(discClip(gridPoint(), 150));
            // Mixes sprites that hide what is beneath them with ones that do not: the disc has
            // see-through corners, and some sprites are faded, turned or additive. The optional
            // clips limit what even an opaque white sprite can cover.
            Sprite* sprite = parent->addChildAt(gridPoint(), Sprite::create(below(5) ? "white.png" : "disc.png"));
            sprite->setContentSize({100.6f * (1 + below(4)), 100.6f * (1 + below(4))});
            sprite->setColor({below(256), below(256), below(256)});
            if (below(6) == 0) sprite->setOpacity(200);
            if (below(6) == 0) sprite->setRotation(30);
            sprite->setAdditive(below(8) == 0);
            sprites.push_back(sprite);
        }
        // This capture must come before the shaders are set, because it is the one in which
        // covered quads may be dropped. The scene is otherwise the same for both captures, and
        // every pixel must match.
        const Image withDropping = director.capture();
        for (Sprite* sprite : sprites) sprite->setShader("same.fsh");
        EXPECT_TRUE(withDropping.pixels == director.capture().pixels) << "round " << round;
        scene->removeAllChildren();
    }
}

TEST_F(EngineDrawing, StencilAndRectangleClipsNest) {
    // Cuts everything inside it at y = 240, so points above that stay black even where they lie
    // within a disc, such as (200, 250) and (260, 245).
    Node* lowerPart = scene->addChild(RectClip::create(Rect{{0, 0}, {400, 240}}));
    Node* outer = lowerPart->addChild(discClip(kMiddle, 100));
    outer->addChild(sheet(kRed));
    outer->addChild(discClip({280, 200}, 60))->addChild(sheet(kGreen));
    // After the inner stencil, the outer one must be whole again.
    outer->addChild(RectClip::create(Rect{{0, 195}, {400, 10}}))->addChild(sheet(kBlue));
    // Hangs from the scene rather than from the outer disc. Its middle is 127 away from kMiddle,
    // outside the outer radius of 100, so white appears there only if the earlier stencil no
    // longer has any effect.
    scene->addChild(discClip({110, 110}, 30))->addChild(sheet(kWhite));
    drawFrame();

    struct Case {
        int x;
        int y;
        Pixel shown;
    };
    // Several points lie within the square around a disc but outside its circle, to prove the clip
    // is round. (285, 115) is 120 from the outer centre, and (225, 145) is 78 from the inner one,
    // beyond its radius of 60. (320, 220) is inside the inner disc but 122 from the outer centre,
    // so it must be black.
    for (const auto& [x, y, shown] : {Case{150, 220, kRedPixel},
                                      {200, 250, kBlackPixel},
                                      {285, 115, kBlackPixel},
                                      {260, 220, kGreenPixel},
                                      {260, 245, kBlackPixel},
                                      {320, 220, kBlackPixel},
                                      {225, 145, kRedPixel},
                                      {150, 200, kBluePixel},
                                      {260, 200, kBluePixel},
                                      {320, 200, kBlackPixel},
                                      {110, 110, kWhitePixel},
                                      {137, 137, kRedPixel}}) {
        EXPECT_EQ(pixelAt(x, y), shown) << x << ',' << y;
    }
}

TEST_F(EngineDrawing, StencilsStayApartWhenAFrameHasMoreThanTheBufferHasValues) {
    // Marks a wide disc in the stencil without showing anything. Were its value handed out again
    // while the marks remained, a later small disc would let red through far outside its own edge.
    scene->addChild(discClip(kMiddle, 150));
    for (int count = 0; count < 300; ++count) scene->addChild(discClip(kMiddle, 20))->addChild(sheet(kRed));
    drawFrame();
    EXPECT_EQ(pixelAt(200, 200), kRedPixel);
    // This point is about 25 from the middle: outside the small discs of radius 20, yet well
    // inside the first one of radius 150.
    EXPECT_EQ(pixelAt(218, 218), kBlackPixel);
}

TEST_F(EngineDrawing, ProgressFillsFromTheLeftOrAnticlockwiseFromTwelve) {
    Progress* bar = scene->addChildAt({100, 200}, Progress::create("quarters.png"));
    Progress* dial = scene->addChildAt(kMiddle, Progress::create("quarters.png", Progress::Fill::Anticlockwise));
    drawFrame();
    // Without a percentage set, both start empty.
    EXPECT_TRUE(litArea().isEmpty());

    bar->runFromTo(1, 0, 100);
    dial->setPercentage(75);
    runSeconds(0.5);
    drawFrame();
    // Halfway through the one second run the bar stands at 50, which shows its left half: red
    // above blue.
    EXPECT_THAT(quartersAround({100, 200}), ElementsAre(kRedPixel, kBlackPixel, kBluePixel, kBlackPixel));
    // Three quarters anticlockwise from twelve pass through the upper left, lower left and lower
    // right, so only the green upper right is missing.
    EXPECT_THAT(quartersAround(kMiddle), ElementsAre(kRedPixel, kBlackPixel, kBluePixel, kWhitePixel));
}

TEST_F(EngineDrawing, TextIsCentredWrappedAndAligned) {
    Label* label = scene->addChildAt(kMiddle, Label::create("HHH HHH", kFont, 40));
    drawFrame();
    const Rect oneLine = litArea();
    EXPECT_LT(distance(oneLine.centre(), kMiddle), 3);
    EXPECT_NEAR(oneLine.size.width, label->width(), 8);

    label->setDimensions({160, 200});
    // The box is centred on the label's position, so a width of 160 puts its sides at x = 120 and
    // x = 280. It is too narrow for both words, which makes the text wrap to a second line.
    label->setAlignment(TextAlignment::Left);
    drawFrame();
    EXPECT_NEAR(litArea().left(), 120, 4);
    EXPECT_NEAR(litArea().centre().y, 200, 3);
    EXPECT_GT(litArea().size.height, 2 * oneLine.size.height);
    label->setAlignment(TextAlignment::Right);
    drawFrame();
    EXPECT_NEAR(litArea().right(), 280, 4);

    // Empty text, blanks, bare line breaks, bytes that are not valid UTF-8 and a character of four
    // bytes. Nothing is expected of the pixels; laying out and drawing these texts just has to get
    // through.
    for (const char* awkward : {"", " ", "\n\n", "\xff\xc3", "\xf0\x9f\x98\x80"}) {
        label->setText(awkward);
        drawFrame();
    }
}

TEST_F(EngineDrawing, AWordWiderThanItsBoxBreaksBetweenCharacters) {
    Label* label = scene->addChildAt(kMiddle, Label::create("", kFont, 30));
    // These take two, three and four bytes in UTF-8, so a break at a wrong byte shows up for every
    // length of sequence above one.
    for (const std::string character : {"\u00e9", "\u20ac", "\U0001F600"}) {
        std::string word;
        for (int count = 0; count < 12; ++count) word += character;
        label->setText(word);
        // Every width from less than a character to the whole word, so that some end within a character would fit.
        for (float width = 4; width < 400; width += 1) {
            label->setDimensions({width, 400});
            std::string joined;
            for (const std::string& line : label->lines()) {
                joined += line;
                // The word repeats a single character, so a line made of whole characters has a
                // length divisible by that character's size. Checking the lines in order makes
                // this enough, because each one then also starts on a character boundary.
                ASSERT_EQ(line.size() % character.size(), 0u) << character << " in " << width << ": " << line;
            }
            // Breaking may neither lose nor add anything, not even a hyphen.
            ASSERT_EQ(joined, word) << width;
        }
    }
}

TEST_F(EngineDrawing, TextTakesBoldOutlineAndShadow) {
    Label* label = scene->addChildAt(kMiddle, Label::create("H", kFont, 100));
    drawFrame();
    const long plainInk = countOf(kWhitePixel);
    label->enableBold();
    drawFrame();
    EXPECT_GT(countOf(kWhitePixel), plainInk * 11 / 10);

    const Rect bold = litArea();
    label->enableOutline(kRed, 4);
    drawFrame();
    // An outline of 4 widens the lit area by exactly 4 on every side.
    EXPECT_EQ(litArea(), bold.inset(-4));
    EXPECT_GT(countOf(kRedPixel), 500);
    label->enableShadow(kBlue, {0, -20});
    drawFrame();
    // Measured from the bold text, not from the outlined one: the shadow is cast by the letter
    // alone. Had the outline cast one too, the lower edge would be at 24 below instead of 20.
    EXPECT_EQ(litArea().bottom(), bold.bottom() - 20);
    EXPECT_GT(countOf(kBluePixel), 100);
}

TEST_F(EngineDrawing, TextLooksTheSameAfterTheCacheHasOverflowed) {
    scene->addChildAt(kMiddle, Label::create("Steady", kFont, 30));
    const Image before = director.capture();
    Node* crowd = scene->addChildAt({50, 50}, Node::create());
    // Six hundred different texts are drawn while the first label stays in the scene, so that
    // label has to survive the crowding as well as look the same afterwards.
    for (int number = 0; number < 600; ++number) crowd->addChild(Label::create(std::to_string(number), kFont, 10));
    drawFrame();
    crowd->removeFromParent();
    drawFrame();
    EXPECT_TRUE(before.pixels == director.capture().pixels);
}

TEST_F(EngineDrawing, BurstsAndStreaksFadeAway) {
    scene->addChildAt(kMiddle, burst());
    runSeconds(0.8);
    drawFrame();
    // After 0.8 seconds a particle at speed 70 has gone 56 from the middle, so the burst is about
    // 112 across. The tolerances leave room for the random directions.
    EXPECT_LT(distance(litArea().centre(), kMiddle), 15);
    EXPECT_NEAR(litArea().size.width, 110, 25);
    runSeconds(0.5);
    // By 1.3 seconds the last particle has died, at 1.2, and the burst has taken itself out of the
    // scene.
    EXPECT_THAT(scene->children(), IsEmpty());

    MotionStreak* streak = scene->addChild(MotionStreak::create(0.5f, 3, 20, kRed, "white.png"));
    for (const float x : {100.0f, 150.0f, 200.0f}) streak->extendTo({x, 200});
    drawFrame();
    // The streak is 20 wide and centred on its path at y = 200, hence 190 to 210. It ends at the
    // first and last points with nothing added beyond them.
    EXPECT_EQ(litArea(), (Rect{{100, 190}, {100, 20}}));
    runSeconds(0.6);
    drawFrame();
    EXPECT_TRUE(litArea().isEmpty());
}

TEST_F(EngineDrawing, ASkeletonPlaysLoopsPausesAndIsTinted) {
    Skeleton* figure = scene->addChildAt(kMiddle, Skeleton::create("figure/a.skel", "figure/a.atlas"));
    figure->setCompletionHandler(note("end"));
    figure->play("swing", true);
    runSeconds(2.25);
    // In 2.25 seconds the looping animation, one second long, completes twice. Taking the events
    // also empties the list, so the later count starts from zero.
    EXPECT_EQ(takeEvents().size(), 2u);
    figure->pause();
    runSeconds(2);
    drawFrame();
    // The pause holds the pose from 0.25 seconds into the third round, when the arm has turned 45
    // of its 90 degrees. The hand, 30 out, is then about 21 to the right and 21 below the middle.
    EXPECT_EQ(pixelAt(221, 179), kRedPixel);

    figure->resume();
    figure->play("swing", false);
    runSeconds(3);
    EXPECT_EQ(takeEvents().size(), 1u);
    scene->addChild(sheet(kBlue), -1);
    figure->setColor(kYellow);
    drawFrame();
    EXPECT_EQ(pixelAt(200, 200), (Pixel{255, 255, 0, 255}));
    // Played once, the figure keeps its last pose, with the hand 30 straight below the middle.
    // Yellow leaves the hand's red unchanged and turns the white body yellow, and the hand then
    // adds to the blue sheet. The body is only 16 wide and does not reach this point.
    EXPECT_EQ(pixelAt(200, 170), (Pixel{255, 0, 255, 255})) << "the hand adds its red to the blue";
    EXPECT_EQ(pixelAt(230, 200), kBluePixel);
}

TEST_F(EngineDrawing, AMissingOrDamagedAssetGivesOneLineAndShowsNothing) {
    const auto sprite = [](const std::string& file) -> Ref<Node> { return Sprite::create(file); };
    const auto label = [](const std::string& file) -> Ref<Node> { return Label::create("Text", file, 30); };
    const auto skeleton = [](const std::string& file) -> Ref<Node> {
        Ref<Skeleton> figure = Skeleton::create(file, "figure/a.atlas");
        figure->play("swing", true);
        return figure;
    };
    // The sprite has no picture, so any complaint can only be about the shader.
    const auto shaded = [](const std::string& file) -> Ref<Node> {
        Ref<Sprite> empty = Sprite::create();
        empty->setShader(file);
        return empty;
    };
    // Damaged in different ways: files cut short or empty, a bone whose parent is not defined, and
    // shader source that does not compile.
    writeAsset("cut.png", readFile(assets.path("quarters.png")).substr(0, 70));
    writeAsset("empty.png", "");
    writeAsset("cut.ttf", readFile(assets.path(kFont)).substr(0, 300));
    writeAsset("cut.skel", std::string(kSkeleton).substr(0, 70));
    writeAsset("orphan.skel", R"({"bones": [{"name": "a", "parent": "b"}], "slots": [], "animations": {}})");
    writeAsset("bad.fsh", "void main( {");

    using Case = std::pair<std::string, std::function<Ref<Node>(const std::string&)>>;
    for (const auto& [file, make] : {Case{"none.png", sprite},
                                     {"cut.png", sprite},
                                     {"empty.png", sprite},
                                     {"none.ttf", label},
                                     {"cut.ttf", label},
                                     {"none.skel", skeleton},
                                     {"cut.skel", skeleton},
                                     {"orphan.skel", skeleton},
                                     {"none.fsh", shaded},
                                     {"bad.fsh", shaded}}) {
        // Two nodes ask for the same bad file, yet only one line may be reported. The pattern must
        // match the whole text taken, so a second line fails the check. The nodes stay in the
        // scene, which means they must not report again during later cases either.
        for (int copy = 0; copy < 2; ++copy) scene->addChildAt(kMiddle, make(file));
        runFrames(1);
        EXPECT_THAT(errors.take(), testing::MatchesRegex("asset error: " + file + ": [^\n]+\n"));
    }
    drawFrame();
    EXPECT_TRUE(litArea().isEmpty());
}

TEST_F(EngineDrawing, ASnapshotIsSavedUprightOnAClearCanvas) {
    // This tree is never added to the scene; it is rendered on its own onto a canvas of 40x40.
    const Ref<Node> root = discClip({20, 20}, 20);
    root->addChildAt({20, 20}, Sprite::create("quarters.png"))->setOpacity(51);
    for (const std::string file : {"shot.png", "no-folder/shot.png"}) {
        // The handler made by note is called at once, which records the outcome under the name
        // chosen here.
        saveSnapshot(root, {40, 40}, file, [&](bool saved) { note(saved ? "saved" : "failed")(); });
    }
    runFrames(1);
    EXPECT_THAT(events, ElementsAre("saved", "failed"));
    EXPECT_THAT(errors.take(), HasSubstr("no-folder/shot.png"));
    const Image saved = Image::load(writable.path("shot.png")).value();
    // Image rows count from the top, so red in the upper left proves the file is not upside down.
    // The colour stays at a full 255 beside an alpha of 51, so it is stored without being
    // multiplied by its alpha.
    EXPECT_EQ(saved.at(12, 12), (Pixel{255, 0, 0, 51}));
    // The corner is about 27 from the centre of the disc, whose radius is 20, so nothing was drawn
    // there.
    EXPECT_EQ(saved.at(1, 1), Pixel{});

    // Ordinary drawing to the screen must still land in the right place after a snapshot with a
    // canvas of another size.
    scene->addChildAt(kMiddle, Sprite::create("red.png"));
    drawFrame();
    EXPECT_EQ(litArea(), (Rect{{180, 180}, {40, 40}}));
}

/// Every kind of node, each in a tile of its own. Set PROSPERON_GALLERY to a file name to get a screenshot.
class EngineGallery : public EngineDrawing, public TableSource {
protected:
    static constexpr float kTile = 100;
    // A little above the centre of the tile, to leave room for the caption at y = 10.
    static constexpr Vec2 kTileMiddle{50, 58};

    // Nine rows of 20 make 180, more than the 70 of the table's view, so the table has to clip and
    // scroll.
    int cellCount() const override { return 9; }
    Size cellSize() const override { return {80, 20}; }
    void fillCell(Node& cell, int index) override {
        cell.addChild(ColorLayer::create(index % 2 ? kBlue : kRed, cellSize()));
        cell.addChildAt(cellSize().centre(), Label::create("Row " + std::to_string(index), kFont, 14));
    }

    // Puts a node with its caption into the next free tile and returns it under its own type, so
    // the caller can go on setting it up. Tiles fill from the upper left in rows of four: the
    // sixth has place 5, so column 1 and row 2, at (100, 200). There is room for 16; a further one
    // would land below the picture.
    template <class Shown>
    Shown* exhibit(const std::string& caption, const Ref<Shown>& node, Vec2 position = kTileMiddle) {
        const int place = static_cast<int>(exhibits.size());
        Node* tile = scene->addChildAt(Vec2(place % 4, 3 - place / 4) * kTile, Node::create());
        tile->addChildAt({1, 1}, ColorLayer::create(Color{30, 50, 80}, Size{kTile - 2, kTile - 2}));
        tile->addChildAt({kTile / 2, 10}, Label::create(caption, kFont, 12));
        exhibits.emplace_back(caption, node);
        return tile->addChildAt(position, node);
    }

    void exhibitPictures() {
        exhibit("sprite", Sprite::create("quarters.png"))->setRotation(20);
        exhibit("shader", Sprite::create("quarters.png"))->setShader("swap.fsh");
        exhibit("bar", Progress::create("quarters.png"))->setPercentage(70);
        exhibit("dial", Progress::create("disc.png", Progress::Fill::Anticlockwise))->setPercentage(70);
        // The disc is centred on the clip's own origin, because exhibit moves the clip itself to
        // the middle of the tile. The tripled picture is 120 wide and would spill over the tile if
        // it were not clipped to 64.
        exhibit("stencil", discClip({}, 32))->addChild(Sprite::create("quarters.png"))->setScale(3);
        exhibit("rectangle", RectClip::create(Rect{{-40, -12}, {80, 24}}))->addChild(Sprite::create("disc.png"));
    }

    void exhibitTextAndWidgets() {
        Label* fancy = exhibit("styled label", Label::create("1.2K", kFont, 34));
        fancy->enableBold();
        fancy->enableOutline(kRed, 2);
        fancy->enableShadow(kBlack, {3, -4});
        Label* wrapped = exhibit("wrapped label", Label::create("Text wraps at blanks in its box", kFont, 15));
        wrapped->setDimensions({84, 70});
        wrapped->setAlignment(TextAlignment::Left);
        exhibit("menu", Menu::create(MenuItem::create("disc.png", "red.png"), MenuItem::create("red.png", "red.png")))
            ->alignHorizontally(6);
        exhibit("pressed button", Button::create("disc.png", "disc.png"))->setSelected(true);
        // Tables and colour layers start at their lower left corner, so these need positions of
        // their own: 10 + 80 / 2 = 50 centres the table across the tile.
        TableView* table = exhibit("table", TableView::create(this, Size{80, 70}), {10, 22});
        table->reloadData();
        table->setContentOffset({0, -60});
        exhibit("colour layer", ColorLayer::create(kYellow, Size{60, 50}, 128), {20, 32});
    }

    void exhibitMotion() {
        exhibit("burst", burst());
        exhibit("skeleton", Skeleton::create("figure/a.skel", "figure/a.atlas"))->play("swing", true);
        MotionStreak* streak = exhibit("streak", MotionStreak::create(0.5f, 3, 8, kYellow, "white.png"));
        // Twenty steps, each followed by a frame, lay down the wave. The same frames give the
        // burst and the skeleton, added just before, time to spread and swing.
        for (float x = -40; x < 40; x += 4) {
            streak->extendTo({x, 20 * std::sin(x / 13)});
            runFrames(1);
        }
    }

    // Holds plain pointers while the scene keeps the nodes alive, so an entry is good only as long
    // as its node stays in the scene. A burst leaves by itself once it has burnt out, so little
    // time may pass before the entries are used.
    std::vector<std::pair<std::string, Node*>> exhibits;
};

TEST_F(EngineGallery, EveryKindOfNodeShowsBesideTheOthers) {
    exhibitPictures();
    exhibitTextAndWidgets();
    exhibitMotion();
    drawFrame();
    // The absolute path makes a relative name count from the working directory.
    if (const char* file = std::getenv("PROSPERON_GALLERY")) frame.savePng(std::filesystem::absolute(file));

    for (const auto& [caption, node] : exhibits) {
        // No time passes after the reference frame, so hiding one node is the only change. If the
        // picture then stays the same, that node was not showing. Each is made visible again so
        // that the next is compared against the full gallery.
        node->setVisible(false);
        EXPECT_FALSE(director.capture().pixels == frame.pixels) << caption;
        node->setVisible(true);
    }
}

}  // namespace
}  // namespace test
