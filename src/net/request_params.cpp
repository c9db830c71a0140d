/*
 * Makes the starting thread wait on a semaphore until the parameter object is notified.
 */
#include "net/request_params.h"

#include "net/request_workers.h"

namespace tolvar {

ApiParams::ApiParams() { sem_init(&semaphore_, 0, 0); }

ApiParams::~ApiParams() { sem_destroy(&semaphore_); }

void ApiParams::wait() {
  while (waiting_) sem_wait(&semaphore_);
}

void ApiParams::notify() {
  waiting_ = false;
  sem_post(&semaphore_);
}

int ApiParams::handTo(std::function<void()> worker) {
  // Held until wait() returns, so the semaphore outlives any reference the worker drops.
  const engine::Retained<ApiParams> self = this;
  if (!RequestWorkers::shared().launch(std::move(worker))) return 0;
  wait();
  return 1;
}

}  // namespace tolvar
