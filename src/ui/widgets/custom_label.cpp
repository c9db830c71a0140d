/*
 * Splits a marked-up text into runs in a single pass over its bytes. When the pass reaches a line
 * break, a colour mark or an insert sign, _createNormalLabel records the run before it and, if
 * wanted, adds a label; endLine or endRunOnLine then moves the position for the next run. Widths
 * are estimated from counts of one-byte and multi-byte characters, not measured. layOutRichText
 * runs the same pass without labels, so both give the same layout.
 */
#include "ui/widgets/custom_label.h"

#include <array>

#include "engine/widgets/font_label.h"
#include "platform/utf8.h"

namespace tolvar {
namespace {

constexpr std::string_view kColorMark = "&RGB{";
constexpr std::string_view kEscapedLineBreak = "\\n";
constexpr char kInsertSign = '@';

}  // namespace

CustomLabel* CustomLabel::create(const std::string& text, const std::string& fontName, float fontSize, engine::Size box,
                                 engine::HAlign alignment) {
  return create({}, text, fontName, fontSize, box, alignment);
}

CustomLabel* CustomLabel::create(const std::vector<std::string>& inserts, const std::string& text,
                                 const std::string& fontName, float fontSize, engine::Size box,
                                 engine::HAlign alignment) {
  return engine::make<CustomLabel>(inserts, text, fontName, fontSize, box, alignment);
}

CustomLabel::CustomLabel(std::vector<std::string> inserts, const std::string& text, std::string fontName,
                         float fontSize, engine::Size box, engine::HAlign alignment, bool drawsRuns)
    : text_(text.c_str()),  // the text is read up to its terminating zero byte
      fontName_(std::move(fontName)),
      fontSize_(fontSize),
      box_(box),
      alignment_(alignment),
      inserts_(std::move(inserts)),
      drawsRuns_(drawsRuns) {
  _createMultiLabels();
}

void CustomLabel::count(char byte, int& oneByte, int& multiByte) const {
  // A multi-byte character counts once, at its first byte. Backslashes add no width, so the one
  // that opens an escaped line break does not widen its run.
  if (kvo::is_utf8_continuation(byte) || byte == '\\') return;
  ++((byte & 0x80) != 0 ? multiByte : oneByte);
}

void CustomLabel::_createMultiLabels() {
  const auto size = static_cast<int>(text_.size());
  for (; cursor_ < size; ++cursor_) {
    const std::string_view rest = std::string_view(text_).substr(cursor_);
    if (rest.front() == '\n') {
      endLine(cursor_ + 1);
    } else if (rest.starts_with(kEscapedLineBreak)) {
      // The escape is two bytes long; this steps onto the second, and the loop then steps past it.
      ++cursor_;
      endLine(cursor_ + 1);
    } else if (rest.starts_with(kColorMark)) {
      // The colour belongs to the text before the mark, so it must be read before that run is
      // built: in "Hot&RGB{255,0,0} tea" the word "Hot" is red and " tea" starts again in white.
      _saveFontColor();
      runEnd_ = cursor_;
      _createNormalLabel();
      const auto brace = rest.find('}');
      // Without a closing brace the rest of the text is taken as part of the mark and the pass
      // ends.
      cursor_ = brace == std::string_view::npos ? size : cursor_ + static_cast<int>(brace);
      endRunOnLine(cursor_ + 1);
      color_ = engine::kWhite;
    } else if (rest.front() == kInsertSign) {
      insertPending_ = true;
      runEnd_ = cursor_;
      _createNormalLabel();
      endRunOnLine(cursor_ + 1);
    } else {
      count(rest.front(), oneByte_, multiByte_);
    }
  }
}

void CustomLabel::endLine(int nextRunStart) {
  // The break is left out of the run. With the next run starting at 6, the run ends at 5 after a
  // real line break and at 4 after the two-byte escape.
  runEnd_ = nextRunStart - (text_[nextRunStart - 1] == '\n' ? 1 : 2);
  _createNormalLabel();
  // The counts are cleared only now because _createNormalLabel takes the run's width from them.
  earlierOneByte_ = earlierMultiByte_ = oneByte_ = multiByte_ = runsOnLine_ = 0;
  runStart_ = nextRunStart;
  ++lineCount_;
  x_ = 0;
  y_ = -(static_cast<float>(lineCount_) * (fontSize_ + s_addPixelsFont));
}

void CustomLabel::endRunOnLine(int nextRunStart) {
  ++runsOnLine_;
  earlierOneByte_ += std::exchange(oneByte_, 0);
  earlierMultiByte_ += std::exchange(multiByte_, 0);
  // Without a box the next run follows the estimated width so far: at font size 18, nine one-byte
  // and two multi-byte characters give 18 * (5 + 2) = 126. With a box each run gets a column of
  // its own, so the third starts at twice the box width.
  x_ = box_ == kNoTextBox
           ? fontSize_ * (static_cast<float>(earlierOneByte_) / s_englisthChar + static_cast<float>(earlierMultiByte_))
           : box_.width * static_cast<float>(runsOnLine_);
  runStart_ = nextRunStart;
}

void CustomLabel::_saveFontColor() {
  std::array<int, 3> parts{};
  std::size_t part = 0;
  for (auto index = cursor_ + kColorMark.size(); index < text_.size() && text_[index] != '}'; ++index) {
    const char byte = text_[index];
    if (byte == ',') {
      if (part + 1 < parts.size()) ++part;
    } else if (byte >= '0' && byte <= '9') {
      // Bytes other than digits and commas are skipped, and a part that is not given stays 0.
      parts[part] = parts[part] * 10 + (byte - '0');
    }
  }
  // Just the low eight bits are kept, so 300 becomes 44.
  color_ = {static_cast<std::uint8_t>(parts[0] & 0xFF), static_cast<std::uint8_t>(parts[1] & 0xFF),
            static_cast<std::uint8_t>(parts[2] & 0xFF)};
}

void CustomLabel::_createNormalLabel() {
  std::string run = text_.substr(runStart_, std::max(0, runEnd_ - runStart_));
  if (insertPending_) {
    insertPending_ = false;
    // Inserts are used up in order, and a sign with none left adds nothing. Their bytes are
    // counted before the box is worked out, so the run is wide enough for them.
    if (insertIndex_ < inserts_.size()) {
      for (const char byte : inserts_[insertIndex_]) count(byte, oneByte_, multiByte_);
      run += inserts_[insertIndex_++];
    }
  }
  const engine::Size box =
      box_ == kNoTextBox
          ? engine::Size(fontSize_ * (static_cast<float>(multiByte_) + static_cast<float>(oneByte_) / s_englisthChar),
                         fontSize_ + s_addPixelsFont)
          : box_;
  runs_.push_back({run, color_, {x_, y_}, box});
  if (!drawsRuns_) return;
  auto* label = engine::FontLabel::create(run, fontName_, fontSize_, box, alignment_);
  label->setColor(color_);
  label->setAnchorPoint({0, 1});
  label->setPosition({x_, y_});
  addChild(label);
}

std::vector<TextRun> layOutRichText(std::string_view text, std::span<const std::string> inserts, float fontSize,
                                    engine::Size box) {
  // The last argument turns labels off, which is why an empty font name will do. The runs are
  // returned as a copy, since the label ends with this call.
  const CustomLabel label({inserts.begin(), inserts.end()}, std::string(text), {}, fontSize, box, engine::HAlign::Left,
                          false);
  return label.runs();
}

}  // namespace tolvar
