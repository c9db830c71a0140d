#pragma once

#include <thread>
#include <utility>

namespace tolvar {

template <class Owner, class Argument>
class CThread1;

/// What a one-shot thread starts with: the object whose member it runs, the thread itself and the argument.
template <class Owner, class Argument>
struct ThreadData {
  Owner* object;
  CThread1<Owner, Argument>* thread;
  Argument argument;
};

/// A thread that runs one member of an object on one argument, and is joined when it is destroyed.
template <class Owner, class Argument>
class CThread1 {
 public:
  using Method = void (Owner::*)(const Argument&);

  CThread1(Owner* object, Method method, Argument argument)
      : method_(method), thread_(&CThread1::run, ThreadData<Owner, Argument>{object, this, std::move(argument)}) {}
  ~CThread1() {
    if (thread_.joinable()) thread_.join();
  }
  CThread1(const CThread1&) = delete;
  CThread1& operator=(const CThread1&) = delete;

 private:
  static void run(ThreadData<Owner, Argument> data) { (data.object->*data.thread->method_)(data.argument); }

  /// Set before the thread starts, which reads it.
  Method method_;
  std::thread thread_;
};

}  // namespace tolvar
