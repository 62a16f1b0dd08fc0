#pragma once

#include <string>

#include "ads/promoted_games.h"
#include "ads/promotion_widgets.h"
#include "app/store_panel.h"
#include "engine/widgets/table_view.h"

namespace game {

/// What the back key opens: the question whether to quit, under a list of our other games.
class QuitPromoPanel : public Creatable<QuitPromoPanel, StorePanel>, private TableSource {
public:
    /// The panel made last, open or closed; null before the first.
    static QuitPromoPanel* sharedManager() { return latest_; }

    bool init();

    /// The other layout, for a panel whose children have been removed: one game of the reward list on a white page.
    /// Without such a game it shows the default one, and no button for it.
    void loadDefault();
    /// Of the game at that position of the ads list; 0 when it has no video.
    static int getVideoId(int index);

private:
    void loadMoreGameType();
    void loadTopBar(const std::string& image);
    void loadTitleName();
    void loadBackgroundColor(Color color) { loadColorLayer(color, kOpaque); }
    void loadTableView();
    void loadOtherButtons();
    void loadAnswerButton(const std::string& text, int tag, float offset);
    /// A bar is a button so that it keeps its touches from the rows that scroll beneath it.
    void addBar(MenuItem* bar, float y);

    int cellCount() const override;
    Size cellSize() const override;
    void fillCell(Node& cell, int index) override;

    void loadAd();
    void loadGameButton(int index);
    void showGameInfo();

    void buttonClicked(Node* sender);
    void PlayNowCallBack(Node* sender);
    void ExitCallBack(Node* sender);

    // Hooks that this game leaves empty
    void loadButton() {}
    void showMessage() {}
    void blankClicked(Node* /*sender*/) {}
    void QuitPromoPanelCallBack(Node* /*sender*/) {}

    static inline Ref<QuitPromoPanel> latest_;

    bool isDefaultLayout_ = false;
    std::string promotedIcon_ = promotion::kDefaultIcon;
    std::string promotedTitle_ = kDefaultPromotedGame.title;
};

}  // namespace game
