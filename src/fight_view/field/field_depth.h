#pragma once

/// The z-orders on the field. What stands lower is drawn over what stands higher.
namespace tolvar::field_depth {

constexpr int kMap = -11;
constexpr int kSkillsBelow = -10;
constexpr int kGroundMarks = -9;
constexpr int kFrontRow = 9;
constexpr int kOverhead = 10;
constexpr int kBanner = 20;
constexpr int kIdleBullet = 50;

constexpr int ofFighter(float y) { return kFrontRow - static_cast<int>(y) / 80; }
constexpr int ofBullet(float y) { return static_cast<int>(kFrontRow - y / 100); }

}  // namespace tolvar::field_depth
