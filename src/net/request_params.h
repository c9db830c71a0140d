#pragma once

#include <semaphore.h>

#include <atomic>
#include <functional>
#include <tuple>

#include "engine/base/object.h"
#include "net/request_callback.h"

namespace tolvar {

/// The base of a request's parameter object: it carries the hand-over from the starter to the worker.
class ApiParams : public engine::Object {
 public:
  ApiParams();
  ~ApiParams() override;

  /// Blocks until `notify`.
  void wait();
  void notify();

  /// Runs `worker` on a thread of its own and waits until it has taken this object over. 1 when it has, else 0.
  int handTo(std::function<void()> worker);

 private:
  std::atomic<bool> waiting_ = true;
  sem_t semaphore_;
};

/// The types of a request's arguments.
template <class...>
struct In;
/// The types that its callback takes after the result code.
template <class...>
struct Out;

template <class Self, class Inputs, class Outputs>
class RequestParams;

/// Copies of one request's arguments, with its callback and the retained target.
template <class Self, class... Args, class... Data>
class RequestParams<Self, In<Args...>, Out<Data...>> : public ApiParams {
 public:
  using Callback = RequestCallback<void(int, Data...)>;

  static Self* paramsWithParams(const Args&... values, engine::Object* target, Callback callback) {
    Self* params = engine::make<Self>();
    return params->initWithParams(values..., target, std::move(callback)) ? params : nullptr;
  }

  bool initWithParams(const Args&... values, engine::Object* target, Callback callback) {
    target_ = target;
    callback_ = std::move(callback);
    args = std::tie(values...);
    return true;
  }

  void invokeCallback(int code, Data... data) const { callback_.invoke(target_, code, data...); }

  std::tuple<Args...> args;

 private:
  engine::Retained<engine::Object> target_;
  Callback callback_;
};

/// The body of every starter; `arguments` end in the target and the callback.
template <class Params, class... Arguments>
int start(void (*worker)(Params*), const Arguments&... arguments) {
  Params* params = Params::paramsWithParams(arguments...);
  return params ? params->handTo([worker, params] { worker(params); }) : 0;
}

}  // namespace tolvar
