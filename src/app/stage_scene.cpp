#include "app/stage_scene.h"

namespace tormalune {
namespace {

/// Leaves the cells of events and boxes empty.
class EmptyCells : public StageEventPort {
 public:
  MapEventCode GetEventCode(int) override { return MapEventCode::None; }
  void MakeMapEventObject(Node&, const EventDetail&) override {}
  void MakeMapBoxObject(Node&, const BoxDetail&) override {}
  bool CheckEventEnable(MapEventCode) override { return true; }
  void OpenEventScreen(MapEventCode, int) override {}
  void OfferLevelUp(Unit_Cntr&) override {}
  ArtifactCode GetRandomArtiCode(int) override { return ArtifactCode::None; }
};

}  // namespace

StageScene::StageScene(Game& game) : ShellScene(game.services(), "Stage"), events_(std::make_unique<EmptyCells>()) {
  stage.Connect(*events_);
}

}  // namespace tormalune
