#pragma once

namespace tolvar {

/// Ten rows a request as a list scrolls to its end: one page outstanding at most, none after the last, and a failed
/// page asked for again.
class TenRowPager {
 public:
  static constexpr int kRowsPerPage = 10;

  /// The first page has arrived already.
  explicit TenRowPager(int firstPage) : firstPage_(firstPage) {}

  /// The list reached its end: true when `nextPage()` should be asked for, which is then outstanding.
  bool askNext() {
    if (loadingMore_ || endReached_) return false;
    loadingMore_ = true;
    return true;
  }
  int nextPage() const { return firstPage_ + pagesArrived_; }
  /// The page that arrived last.
  int lastPage() const { return nextPage() - 1; }
  /// A page came back; `last` when no other follows.
  void arrived(bool last) {
    ++pagesArrived_;
    endReached_ = last;
    loadingMore_ = last;
  }
  void failed() { loadingMore_ = false; }
  /// Starts again from the first page, which is then outstanding.
  void restart() {
    pagesArrived_ = 0;
    endReached_ = false;
    loadingMore_ = true;
  }

  bool loadingMore() const { return loadingMore_; }
  bool endReached() const { return endReached_; }

 private:
  int firstPage_;
  int pagesArrived_ = 1;
  bool loadingMore_ = false;
  bool endReached_ = false;
};

}  // namespace tolvar
