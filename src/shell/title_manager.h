#pragma once

#include "platform/actor.h"

namespace tormalune {

class AccountPort;
class Text;
struct Shell;

/// The title screen, and the way from it into the lobby.
class Title_Manager_Cntr : public Actor {
 public:
  Title_Manager_Cntr(Scene& scene, Shell& shell);

  void Connect(AccountPort& account) { account_ = &account; }
  /// The hall's floor, measured in canvas pixels, for the scene to stand its figures on.
  Node& stage() const { return *stage_; }

  void Start();
  /// Run by the tap, and by a cloud load that ends on the title. A player without an id is first given 3 s in which
  /// a saved game may arrive from the cloud, and longer while one is on its way.
  void GameStart();

 private:
  void AddLogo();
  Routine AwaitCloud();

  Shell& shell_;
  AccountPort* account_ = nullptr;
  Node* stage_;
  Node* canvas_;
  Text* prompt_;
  bool leaving_ = false;
};

}  // namespace tormalune
