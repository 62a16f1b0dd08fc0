#pragma once
#include "app/store_panel.h"
namespace game {
class ProsperonPanel : public Singleton<ProsperonPanel, StorePanel> {};
}  // namespace game
