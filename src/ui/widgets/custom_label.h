#pragma once

#include <string>
#include <vector>

#include "engine/graphics/text_style.h"
#include "engine/scene/node.h"
#include "ui/widgets/rich_text.h"

namespace tolvar {

/// A description with line breaks, colour marks and inserted values (see `layOutRichText`), one font label for each
/// run. Its position is the top-left corner of the first line, and it has no content size. All runs are built at
/// construction; the accessors change the reading state only.
class CustomLabel : public engine::Node {
 public:
  /// A one-byte character is 1/s_englisthChar of the font size wide; a line is the font size plus s_addPixelsFont high.
  static constexpr float s_englisthChar = 1.8f;
  static constexpr float s_addPixelsFont = 2.0f;

  static CustomLabel* create(const std::string& text, const std::string& fontName, float fontSize, engine::Size box,
                             engine::HAlign alignment = engine::HAlign::Left);
  static CustomLabel* create(const std::vector<std::string>& inserts, const std::string& text,
                             const std::string& fontName, float fontSize, engine::Size box,
                             engine::HAlign alignment = engine::HAlign::Left);

  CustomLabel(std::vector<std::string> inserts, const std::string& text, std::string fontName, float fontSize,
              engine::Size box, engine::HAlign alignment, bool drawsRuns = true);

  virtual int getCurIndex() const { return cursor_; }
  virtual void setCurIndex(int index) { cursor_ = index; }
  virtual int getIndexStart() const { return runStart_; }
  virtual void setIndexStart(int index) { runStart_ = index; }
  virtual int getIndexEnd() const { return runEnd_; }
  virtual void setIndexEnd(int index) { runEnd_ = index; }
  virtual bool getMeetInsertSign() const { return insertPending_; }
  virtual void setMeetInsertSign(bool pending) { insertPending_ = pending; }

  /// The runs as they were laid out, in order.
  const std::vector<TextRun>& runs() const { return runs_; }

 private:
  void _createMultiLabels();
  void _saveFontColor();
  void _createNormalLabel();
  void endLine(int nextRunStart);
  void endRunOnLine(int nextRunStart);
  void count(char byte, int& oneByte, int& multiByte) const;

  std::string text_;
  std::string fontName_;
  float fontSize_;
  engine::Size box_;
  engine::HAlign alignment_;
  engine::Color3 color_ = engine::kWhite;
  int cursor_ = 0;
  int runStart_ = 0;
  int runEnd_ = 0;
  int lineCount_ = 0;
  float x_ = 0;
  float y_ = 0;
  int runsOnLine_ = 0;
  int earlierOneByte_ = 0;
  int earlierMultiByte_ = 0;
  int oneByte_ = 0;
  int multiByte_ = 0;
  std::vector<std::string> inserts_;
  std::size_t insertIndex_ = 0;
  bool insertPending_ = false;
  bool drawsRuns_;
  std::vector<TextRun> runs_;
};

}  // namespace tolvar
