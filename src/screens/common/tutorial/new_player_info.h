#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/object.h"

namespace kvo {
class KVOIniFile;
}

namespace tolvar {

enum class TutorialStepType : int { CircleFocus = 1, TextOnly = 2, SquareFocus = 3 };
enum class ArrowDirection : int { Above = 0, Left = 1, Below = 2, AlsoBelow = 3 };

/// One step of the tutorial.
class NewPlayerInfo : public engine::Object {
 public:
  static constexpr int kNoNext = -1;

  NewPlayerInfo(const kvo::KVOIniFile& file, const std::string& section);

  int getId() const { return id_; }
  TutorialStepType getType() const { return type_; }
  float getRadius() const { return radius_; }
  /// The lower-left corner of the focus square.
  engine::Point getFocus() const { return focus_; }
  float getFocusPicScale() const { return focusPicScale_; }
  engine::Point getPicPos() const { return picPos_; }
  int getNeedToSaveScene() const { return needToSaveScene_; }
  int getNeedToGetScene() const { return needToGetScene_; }
  ArrowDirection getDir() const { return dir_; }
  int getSize() const { return static_cast<int>(words_.size()); }
  const std::vector<std::string>& getWords() const { return words_; }
  int getNext() const { return next_; }
  /// The names of the pictures of the step's screen that its words point at, which the guide leaves in sight.
  const std::vector<std::string>& getShown() const { return shown_; }

 private:
  int id_;
  TutorialStepType type_;
  float radius_;
  engine::Point focus_;
  float focusPicScale_;
  engine::Point picPos_;
  int needToSaveScene_;
  int needToGetScene_;
  ArrowDirection dir_;
  int next_;
  std::vector<std::string> words_;
  std::vector<std::string> shown_;
};

}  // namespace tolvar
