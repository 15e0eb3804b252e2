#pragma once

#include <set>

#include "battle/unit/unit_cntr.h"
#include "effects/ani_manager.h"
#include "stage/stage_manager.h"
#include "support/test_game.h"

namespace tormalune {

/// Map events and online services that only note what the run asks of them.
struct RecordingRunPorts : StageEventPort, StageOnlinePort {
  std::set<MapEventCode> refused;
  std::vector<std::string> calls;

  MapEventCode GetEventCode(int) override { return MapEventCode::DungeonCoin; }
  void MakeMapEventObject(Node& holder, const EventDetail& event) override { holder.Add(ToString(event.EventCode)); }
  void MakeMapBoxObject(Node& holder, const BoxDetail& box) override { holder.Add(ToString(box.BoxCode)); }
  bool CheckEventEnable(MapEventCode code) override { return !refused.contains(code); }
  void OpenEventScreen(MapEventCode code, int) override { calls.push_back(ToString(code)); }
  void OfferLevelUp(Unit_Cntr& unit) override { calls.push_back("LevelUp " + std::to_string(unit.UnitNo)); }
  ArtifactCode GetRandomArtiCode(int) override { return ArtifactCode::Pick; }
  void ShowAd_Screen() override { calls.emplace_back("Advert"); }
  void SaveRanking() override { calls.emplace_back("Ranking"); }
  void SaveToCloud_Step_2() override { calls.emplace_back("CloudSave"); }
};

struct RunTestScene : ShellScene {
  RunTestScene(const Services& services, RecordingRunPorts& ports);
  void Start() override { stage.StageSetting(); }

  Ani_Manager_Cntr effects{*this};
  Battle_Manager_Cntr battle{*this, shell().system, shell().sound, effects};
  Map_Manager_Cntr map{*this};
  Stage_Manager_Cntr stage{*this, map, battle};
};

/// A run with the first party, past its story and tips.
class RunTest : public testing::Test {
 protected:
  static constexpr float kStep = 0.3f;
  /// An open floor without walls, whose second column holds events.
  static constexpr int kOpenLayout = 43;

  RunTest();

  /// Loads the scene, for a new run or the saved one, and waits until it takes taps.
  void Enter();
  /// Enters an open floor with nothing on it.
  void EnterEmptyFloor(int floor = 1);
  void Put(MapCell cell, const MapDetailInfo& detail);
  /// Taps a tile and waits until the walk has ended.
  void WalkTo(MapCell cell);
  /// Steps onto a neighbouring cell that holds `detail`.
  void Meet(const MapDetailInfo& detail);
  void Meet(MapEventCode code) { Meet(EventDetail{code, 1}); }
  void Dismiss() { game.Tap("Btn_TouchLock"); }
  void Give(ArtifactCode code, int uses = 1) { stage().artifacts.GetArtifact(code, uses); }

  Stage_Manager_Cntr& stage() { return game.SceneAs<RunTestScene>().stage; }
  Unit_Cntr& Member(std::size_t index) { return *stage().battle.party().Units().at(index); }
  const std::string& Question() { return stage().shell.system.ConfirmPopupType(); }
  std::string Wording(std::string_view key) { return stage().shell.lang.getText(key); }
  std::string Said();
  int Stored(std::string_view key) { return store.GetInt(key); }
  int UsesOf(ArtifactCode code);
  /// What a resumed run would find on a cell.
  MapDetailInfo SavedDetail(MapCell cell);

  RecordingRunPorts ports;
  TestGame game;
  Store& store = game.store();
};

inline const EnemyDetail kTestEnemy{.Tribe = UnitTribe::Undead,
                                    .Class = UnitClass::Axer,
                                    .SkinType = {UnitTribe::Undead, UnitClass::Axer},
                                    .FrontWeaponCode = {WeaponType::Axe, 1},
                                    .EnemyPower = 4};

}  // namespace tormalune
