/*
 * Drives village bodies through their whole life: a joint row and a picture sheet are read, parts
 * are hung on each other, and keyframed sequences play, repeat, pause or end. The fixture writes a
 * fresh product into the database and the writable folder, builds a body from it and puts it on
 * the HUD, where the script's waits move time on. Most expectations follow from the numbers in the
 * fixture's default row. Shipped products stand in where real skeletons or shipped files matter.
 */
#include "modes/village/product_body.h"

#include <malloc.h>

#include <algorithm>

#include "app/asset_paths.h"
#include "modes/village/body_kinds/coin_spark.h"
#include "modes/village/body_kinds/coin_spark_animation.h"
#include "modes/village/body_kinds/fighter_animation.h"
#include "modes/village/body_kinds/one_time_animation.h"
#include "modes/village/body_kinds/shop_customer.h"
#include "modes/village/body_kinds/skeletal_goal.h"
#include "modes/village/body_kinds/skeletal_habitat.h"
#include "modes/village/body_kinds/tutorial_animation_body.h"
#include "modes/village/body_rules.h"
#include "modes/village/db_product_joint.h"
#include "tests/support/game_test.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace test {
namespace {

constexpr int kFox = 2808;
constexpr int kSkeletalOwl = 2827;

// AddressSanitizer brings its own allocator, which the C library's statistics do not see, so each
// build asks the allocator it really uses.
std::size_t allocatedBytes() {
#ifdef __SANITIZE_ADDRESS__
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// Puts the separator between the pieces only: "0", "," and 3 give "0,0,0". A count below 1 still
// gives one piece.
std::string repeated(const std::string& piece, const std::string& separator, int count) {
    std::string text = piece;
    while (--count > 0) text += separator + piece;
    return text;
}

class VillageFigure : public GameTest {
protected:
    /// By default a trunk with a limb behind it; in one second the trunk goes out and back, and the limb stays put.
    struct Row {
        // Each part lists its parent's index or -1 for the body, its anchor, its offset and its
        // depth. The depths 5 and 4 put the limb at -1 relative to the trunk.
        std::string parts = "-1 0.5 0.9 0 0 5 part 0 0.5 0.5 12 -30 4";
        // A keyframe holds its frame number, x, y, the two scales, the rotation and the opacity;
        // "#" divides keyframes and "part" divides parts. Values left out at the end are allowed,
        // as in the limb's "0 12 -30".
        std::string animations = "0 0 0 1 1 350 1 # 10 40 20 2 3 10 0.5 part 0 12 -30";
        // Twenty frames take one second, so the keyframe at frame 10 is reached after half a
        // second.
        std::string frames = "20";
        std::string distance = "0";
        // Scales the joint offsets: 50 leaves them as written and 100 doubles them.
        std::string c1 = "50";
        // The rectangle of the second part's picture, as position and size. The first part's is
        // fixed at 40 by 60.
        std::string secondFrame = "{{40,0},{10,10}}";
    };

    void SetUp() override { launch(); }

    static std::string writableStem(int id) {
        return GameApplication::documentDirectoryForProduct(id) + '/' + std::to_string(id);
    }

    /// Gives the id of a new product with that row, and with its picture and rectangles in the writable folder.
    int define(const Row& row) {
        DBProductJoint record;
        // Each call takes a new id, so rows, files and cached joints of earlier products cannot
        // mix with this one.
        record.productid = ++lastId;
        // Age "a" is the one that bodies created with age 1 read, so the row and both file names
        // must agree on it.
        record.age = "a";
        record.parts = row.parts;
        record.animations = row.animations;
        record.frames = row.frames;
        record.distance = row.distance;
        record.spare.front() = row.c1;
        record.insertIntoDatabase(application().jointDatabase);

        writeFile(writableStem(lastId) + "a.png", readFile(options.assetsFolder + "/Images/Store/shadow.png"));
        writeFile(writableStem(lastId) + "a.plist",
                  "<plist><dict><key>frames</key><dict>"
                  "<key>a1.png</key><dict><key>frame</key><string>{{0,0},{40,60}}</string></dict>"
                  "<key>a2.png</key><dict><key>frame</key><string>" +
                      row.secondFrame + "</string></dict></dict></dict></plist>");
        return lastId;
    }

    // The body joins the HUD before its animation starts. The reference is handed back so that a
    // test can still look at a body that has removed itself from its parent.
    Ref<ProductBody> start(Ref<ProductBody> body, int sequenceIndex = 0) {
        hud().addChild(body)->startNewAnimation(sequenceIndex);
        return body;
    }

    Ref<ProductBody> start(const Row& row, bool walks = false) {
        return start(ProductBody::create(define(row), 1, walks));
    }

    // Counting line breaks catches a report that is repeated in every round, which a search for
    // the text alone would let pass.
    void expectOneError(const std::string& part) {
        const std::string lines = errors.take();
        EXPECT_THAT(lines, HasSubstr(part));
        EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
    }

    // A skeletal body keeps its skeleton as first child, and that plays by itself without showing
    // up as actions. Other bodies move by actions. A body without children has no first child to
    // ask.
    static bool isMoving(const ProductBody& body) {
        const auto* skeleton = body.children().empty() ? nullptr : dynamic_cast<Skeleton*>(body.children()[0].get());
        return skeleton ? skeleton->isPlaying() : countActions(body) > 0;
    }

    int lastId = 100;
};

TEST(VillageBodyRules, TurnsTheShortOrTheLongWay) {
    struct Case {
        float from, to, shortWay, longWay;
    };
    // From 350 to 10 the short way is 20 forward and the long way 340 back. Half a turn is a tie
    // and goes forward, and equal angles make a full turn back the long way.
    for (auto [from, to, shortWay, longWay] :
         {Case{350, 10, 20, -340}, {10, 350, -20, 340}, {10, 10, 0, -360}, {0, 180, 180, -180}, {90, 0, -90, 270}}) {
        EXPECT_EQ(body_rules::turnBetween({.rotation = from}, {.rotation = to}), shortWay) << from << ' ' << to;
        // The flag sits on the keyframe that is turned to, not on the one that is left.
        EXPECT_EQ(body_rules::turnBetween({.rotation = from}, {.rotation = to, .longWay = true}), longWay) << from;
    }
}

TEST(VillageBodyRules, CutsAWalkIntoChunks) {
    EXPECT_THAT(body_rules::walkChunks(10), ElementsAre(2, 2, 2, 2, 2, 1));
    EXPECT_THAT(body_rules::walkChunks(1), ElementsAre(1));
    EXPECT_THAT(body_rules::walkChunks(0), IsEmpty());
}

TEST_F(VillageFigure, JointRowsAreWrittenReadAndCachedByProductAndAge) {
    Database& database = application().jointDatabase;
    // The doubled separator leaves an empty part that is skipped, so two parts remain. The first
    // gives only a parent and gets the centre anchor; the surplus word at the end is ignored.
    const int id = define({.parts = "3 part  part 0 0.5 0.9 12 -30 4 extra"});
    const auto joints = DBProductJoint::readJointData(id, "a");
    ASSERT_EQ(joints->parts.size(), 2u);
    EXPECT_EQ(joints->parts[0].parent, 3);
    EXPECT_EQ(joints->parts[0].anchor, kCentreAnchor);
    EXPECT_EQ(joints->parts[1].offset, Vec2(12, -30));
    // Comparing the references themselves shows that both calls give the same cached object.
    EXPECT_EQ(DBProductJoint::create(id, "a"), DBProductJoint::create(id, "a"));
    // The second age would match every row if it were pasted into the SQL text, so it has to be
    // treated as plain data. The quote in "b'" below checks the same for writing.
    for (const char* age : {"b", "' OR ''='"}) EXPECT_FALSE(DBProductJoint::readAnimData(id, age)) << age;

    const auto record = DBProductJoint::create(id, "a", true);
    record->age = "b'";
    // The row is found by its old age, since the record already carries the new one.
    record->updateDatabase(id, "a", database);
    // A record with product id 0 stands for a row that does not exist.
    EXPECT_EQ(DBProductJoint::create(id, "a", true)->productid, 0);
    EXPECT_EQ(DBProductJoint::create(id, "b'", true)->parts, record->parts);
    DBProductJoint::deleteDatabase(id, database);
    EXPECT_EQ(DBProductJoint::create(id, "b'", true)->productid, 0);
    // Deleting one product must leave the shipped rows alone.
    EXPECT_EQ(DBProductJoint::create(kFox, "a", true)->productid, kFox);
}

TEST_F(VillageFigure, PartsHangFromTheirParentsAnchor) {
    const auto body = ProductBody::create(define({}), 1, false);
    EXPECT_EQ(body->parts()[1]->parent(), body->parts()[0]);
    // The trunk's anchor lies at (0.5 * 40, 0.9 * 60) = (20, 54) in its picture, and the offset
    // (12, -30) leads from there to (32, 24).
    EXPECT_EQ(body->parts()[1]->position(), Vec2(32, 24));
    EXPECT_EQ(body->parts()[1]->zOrder(), -1);

    // The parent comes later in the list, so parts cannot be hung while they are being read in
    // order. Its anchor is at (10, 0) in a 10 by 10 picture, and the doubled offset (6, 8) gives
    // (16, 8).
    const auto onLaterPart = ProductBody::create(define({.parts = "1 0 0 3 4 part -1 1 0", .c1 = "100"}), 1, false);
    EXPECT_EQ(onLaterPart->parts()[0]->position(), Vec2(16, 8));
}

TEST_F(VillageFigure, WrittenPictureButShippedRectanglesComeFirst) {
    // Measured before the writable files exist, so this is the size from the shipped rectangles.
    const Size shipped = ProductBody::create(kFox, 1, false)->parts()[0]->contentSize();
    const std::string written = writableStem(define({}));
    writeFile(writableStem(kFox) + "a-hd.png", readFile(written + "a.png"));
    writeFile(writableStem(kFox) + "a.plist", readFile(written + "a.plist"));
    const auto body = ProductBody::create(kFox, 1, false);
    EXPECT_EQ(body->parts()[0]->image(), writableStem(kFox) + "a-hd.png");
    EXPECT_EQ(body->parts()[0]->contentSize(), shipped);

    // Product 77 takes its joints through the folder, which names the fox's number, and so ends up
    // with the same parts.
    const auto unknown = ProductBody::create(77, 1, false, folder::kAnimal + "2808/");
    EXPECT_EQ(unknown->parts().size(), body->parts().size());
}

TEST_F(VillageFigure, PartsPassThroughTheirKeyframesAndStartOver) {
    const auto body = start(Row{});
    const Sprite& trunk = *body->parts()[0];
    // The second round shows that starting over resets the rotation to 350; otherwise it would add
    // up and miss 370.
    for (int round = 0; round < 2; ++round) {
        play("wait 0.5");
        EXPECT_NEAR(distance(trunk.position(), {40, 20}), 0, 0.01);
        // From 350 to 10 the part turns forward through 360, so the angle runs on to 370 instead
        // of falling back.
        EXPECT_NEAR(trunk.rotation(), 370, 0.01);
        EXPECT_NEAR(trunk.scaleY(), 3, 0.01);
        // Half of 255 is 127.5, which is cut.
        EXPECT_EQ(trunk.opacity(), 127);
        play("wait 0.5");
        EXPECT_EQ(trunk.position(), Vec2(0, 0));
    }

    play("wait 0.25");
    body->startNewAnimation(5);
    play("wait 0.25");
    EXPECT_NEAR(trunk.position().x, 40, 0.01) << "an unknown sequence lets the running one end";
    play("wait 1");
    EXPECT_FALSE(isMoving(*body));
}

TEST_F(VillageFigure, WalksToAndFroWithinItsRange) {
    const auto body = start({.distance = "30"}, true);
    std::vector<int> path;
    for (int second = 0; second < 7; ++second) {
        play("wait 1");
        path.push_back(static_cast<int>(std::lround(body->position().x / 30)));
        if (second == 3) {
            EXPECT_EQ(body->scaleX(), -1);
        }
    }
    // The body covers 30 in each one-second round. It sets out to the left, turns two rounds from
    // its start and crosses to the same distance on the other side.
    EXPECT_THAT(path, ElementsAre(-1, -2, -1, 0, 1, 2, 1));
    EXPECT_EQ(body->scaleX(), 1);
}

TEST_F(VillageFigure, DamagedDataIsReportedOnceAndPlaysOn) {
    // The wait covers two rounds of a one-second sequence, so an error reported anew at each
    // repeat would be counted twice.
    const auto playDamaged = [this](const Row& row, const std::string& error) {
        const auto body = start(row);
        play("wait 2.1");
        expectOneError(error);
        EXPECT_TRUE(isMoving(*body)) << error;
        return body;
    };
    // The unreadable x falls back to 0.5 while the 0.25 after it is still used, so one bad number
    // does not spoil its neighbours.
    EXPECT_EQ(playDamaged({.parts = "-1 x 0.25 99999999999 0 99999999999"}, "malformed")->parts()[0]->anchor(),
              Vec2(0.5f, 0.25f));
    playDamaged({.animations = "0 # 5 #  part 0"}, "malformed");
    playDamaged({.frames = "many"}, "malformed");
    // The parents in turn: an index past the end, a negative one other than -1, the part itself,
    // and a circle of two parts. Each time the first part must fall back to the body.
    for (const char* parts : {"2 part 0", "-7 part 0", "0 part 0", "1 part 0"}) {
        const auto body = playDamaged({.parts = parts}, "cannot hang");
        EXPECT_EQ(body->parts()[0]->parent(), body) << parts;
    }
    // Only the trunk has keyframes here, so the limb stays where its joint put it.
    EXPECT_EQ(playDamaged({.animations = "0 # 5 9"}, "no keyframes")->parts()[1]->position(), Vec2(32, 24));
    EXPECT_FALSE(playDamaged({.secondFrame = "{{1,2},{3}}"}, "four numbers")->parts()[1]->showsPicture());

    constexpr int kAgeWithoutRows = 4;
    const auto empty = start(ProductBody::create(kFox, kAgeWithoutRows, true));
    // Pausing must also cope with a body that has no parts.
    empty->pauseAllPartsActions(true);
    EXPECT_THAT(empty->children(), IsEmpty());
    expectOneError("no joint row");
}

TEST_F(VillageFigure, HasNoLimitOnPartsOrSequences) {
    const int id = define({.parts = repeated("-1", " part ", 120),
                           .animations = repeated(repeated("0 7", " part ", 120), " seq ", 14),
                           .frames = repeated("0", ",", 14),
                           .distance = repeated("5", ",", 14)});
    // Sequences are counted from 0, so 13 is the last of the 14.
    const auto body = start(ProductBody::create(id, 1, true), 13);
    play("wait 0.1");
    EXPECT_EQ(body->parts().at(119)->position().x, 7);
}

TEST_F(VillageFigure, AnHourOfRepeatsHoldsNoMoreMemory) {
    const auto body = start({.distance = "30"}, true);
    // Holding the scene keeps the game alive while another one runs. The body moves to an empty
    // scene, so that little else allocates during the count.
    const Ref<Scene> game = director().runningScene();
    director().runScene(Scene::create());
    director().runningScene()->addChild(body);

    // The Java machine's threads allocate now and then, whereas a leak would show in every minute.
    int minutesOfGrowth = 0;
    for (int minute = 0; minute < 60; ++minute) {
        const std::size_t before = allocatedBytes();
        for (int second = 0; second < 60; ++second) director().step(1);
        // The sequence repeats about 60 times a minute, so a leak per repeat would make nearly all
        // 60 minutes grow, far above the limit of 20.
        minutesOfGrowth += allocatedBytes() > before;
    }
    EXPECT_LT(minutesOfGrowth, 20);
    EXPECT_TRUE(isMoving(*body));
}

TEST_F(VillageFigure, KindsRepeatStopOrVanish) {
    enum class Ending { Repeats, Stops, Vanishes };
    const int id = define({});
    // The references keep vanished bodies alive, so they can still be examined after they have
    // left the HUD.
    std::vector<std::pair<Ref<ProductBody>, Ending>> cases{{new CoinSpark(id, 1, false), Ending::Vanishes}};
    for (const int product : {id, kSkeletalOwl}) {
        cases.insert(cases.end(), {{ProductBody::create(product, 1, false), Ending::Repeats},
                                   {ShopCustomer::create(product, 1, false), Ending::Repeats},
                                   {TutorialAnimationBody::create(product, 1, false), Ending::Repeats},
                                   {SkeletalGoal::create(product, 1, false), Ending::Repeats},
                                   {SkeletalHabitat::create(product, 1, false), Ending::Stops},
                                   {FighterAnimation::create(product, 1, false), Ending::Stops},
                                   {CoinSparkAnimation::create(product, 1, false), Ending::Vanishes},
                                   {OneTimeAnimation::create(product, 1, false), Ending::Vanishes}});
    }
    for (const auto& [body, ending] : cases) start(body);
    // The row lasts one second, but this kind plays it at double speed: it is still there after
    // 0.45 seconds and gone after 0.5.
    const auto fast = start(OneTimeAnimation::create(id, 1, false));
    play("wait 0.45");
    EXPECT_TRUE(fast->parent());
    play("wait 0.05");
    EXPECT_FALSE(fast->parent());

    play("wait 7");
    for (const auto& [body, ending] : cases) {
        SCOPED_TRACE(typeid(*body.get()).name());
        EXPECT_EQ(isMoving(*body), ending == Ending::Repeats);
        EXPECT_EQ(body->parent() == nullptr, ending == Ending::Vanishes);
    }
}

TEST_F(VillageFigure, PausesResumesAndJumps) {
    // Sequence 0 leaves the part at 0 and sequence 1 starts at 5, so the position tells which of
    // them is in force.
    const auto body = start({.animations = "0 part 0 seq 0 5 # 10 45 part 0", .frames = "20,20", .distance = "0,0"});
    body->pauseAllPartsActions(true);
    play("wait 0.5");
    EXPECT_EQ(body->parts()[0]->position().x, 5) << "a creature waits at the start of sequence 1";
    body->pauseAllPartsActions(false);
    play("wait 0.5");
    EXPECT_NEAR(body->parts()[0]->position().x, 45, 0.01);

    body->runJumpAction();
    play("wait 0.1");
    // The second jump comes while the body is in the air. The two must not add up, and the body
    // has to land at 0 again.
    body->runJumpAction();
    play("wait 0.1");
    EXPECT_NEAR(body->position().y, 20, 0.01);
    play("wait 1");
    EXPECT_NEAR(body->position().y, 0, 0.01);
    // 1.7 seconds have passed since resuming, so the one-second sequence has ended as well as the
    // jump.
    EXPECT_FALSE(isMoving(*body));

    const auto owl = start(ProductBody::create(kSkeletalOwl, 1, false));
    for (const bool pauses : {true, false}) {
        owl->pauseAllPartsActions(pauses);
        EXPECT_NE(isMoving(*owl), pauses);
    }
}

TEST_F(VillageFigure, TintsAndTouchesReachThePartsButNotTheShadow) {
    const int id = define({});
    const auto body = start(ProductBody::create(id, 1, false));
    body->setPosition({200, 300});
    body->addShadow();
    body->addBlendMode();
    body->setBlackAndWhite();
    // The fraction is cut, so the parts get 99.
    body->setOpacity(99.9f);
    for (const Sprite* part : body->parts()) {
        EXPECT_TRUE(part->isAdditive());
        EXPECT_EQ(part->color(), kBlack);
        EXPECT_EQ(part->opacity(), 99);
    }
    EXPECT_EQ(body->childNamed("shadow")->color(), kWhite);

    // The trunk, 40 by 60 and hung at (0.5, 0.9), covers about x 180 to 220 and y 246 to 306. The
    // first point is inside; the second is at a fitting height but too far right.
    EXPECT_TRUE(body->containsTouchLocation({.location = {200, 280}}));
    EXPECT_FALSE(body->containsTouchLocation({.location = {240, 303}}));
    // The point is again 20 below the body's origin, where the plain body was hit, but a customer
    // does not take touches.
    EXPECT_FALSE(start(ShopCustomer::create(id, 1, false))->containsTouchLocation({.location = {0, -20}}));
}

}  // namespace
}  // namespace test
