/*
 * Follows one HTTP request from its first poll to its single reported outcome. A factory stores
 * the callbacks that fit the mode, the queue sends the request and sets the start time, then
 * Process is called at each poll until it returns true, after which Finish picks success, failure
 * or time-out. The request pointer doubles as the state: Finish empties it, and from then on
 * Process answers true and Finish does nothing. Caller callbacks run through Report, so what they
 * throw is logged here and does not reach the queue.
 */
#include "Framework/Package/Web/WebRequestWrapper.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Web {

namespace {

using Core::PackageType;
using Core::QVR;

// A throwing callback must not keep the queue from cleaning up or from polling the others.
template <class F>
void Report(F&& call) {
  try {
    call();
  } catch (...) {
    try {
      Engine::Log::CurrentException();
    } catch (...) {
      // A log listener failed while reporting; nothing more can be reported.
    }
  }
}

}  // namespace

WebRequestWrapper::WebRequestWrapper(std::shared_ptr<Engine::WebRequest> request, Mode mode, float timeout,
                                     Action OnFailure)
    : request(std::move(request)), mode(mode), timeout(timeout), onFailure(std::move(OnFailure)) {}

std::shared_ptr<WebRequestWrapper> WebRequestWrapper::Upload(std::shared_ptr<Engine::WebRequest> request,
                                                             float Timeout, Action OnSuccess,
                                                             ProgressAction OnProgress, Action OnFailure) {
  auto wrapper = std::make_shared<WebRequestWrapper>(std::move(request), Mode::Upload, Timeout, std::move(OnFailure));
  wrapper->onUploadFinish = std::move(OnSuccess);
  wrapper->onProgress = std::move(OnProgress);
  return wrapper;
}

std::shared_ptr<WebRequestWrapper> WebRequestWrapper::Download(std::shared_ptr<Engine::WebRequest> request,
                                                               float Timeout, BytesAction OnSuccess,
                                                               ProgressAction OnProgress, Action OnFailure) {
  auto wrapper =
      std::make_shared<WebRequestWrapper>(std::move(request), Mode::Download, Timeout, std::move(OnFailure));
  wrapper->onDownloadFinish = std::move(OnSuccess);
  wrapper->onProgress = std::move(OnProgress);
  return wrapper;
}

std::shared_ptr<WebRequestWrapper> WebRequestWrapper::CallAPI(std::shared_ptr<Engine::WebRequest> request,
                                                              float Timeout, TextAction OnSuccess, Action OnFailure) {
  // No progress callback is set in this mode, so Process reports nothing while an API call runs.
  auto wrapper = std::make_shared<WebRequestWrapper>(std::move(request), Mode::APICall, Timeout, std::move(OnFailure));
  wrapper->onAPIReceive = std::move(OnSuccess);
  return wrapper;
}

std::string_view WebRequestWrapper::ModeName(Mode mode) {
  switch (mode) {
    case Mode::Upload: return "Upload";
    case Mode::Download: return "Download";
    case Mode::APICall: return "APICall";
  }
  // Reached just when the value matches none of the enumerators, for instance after a cast from an
  // integer.
  return "";
}

std::string WebRequestWrapper::name() const {
  return std::string(ModeName(mode)) + " to URL : " + (request ? request->url() : std::string());
}

bool WebRequestWrapper::Process() {
  if (!request) return true;
  if (mode == Mode::Upload) {
    // An API call takes neither branch: its progress stays 0, so its time-out runs from the start
    // time without ever restarting.
    curProgress = request->uploadProgress();
  } else if (mode == Mode::Download) {
    curProgress = request->downloadProgress();
  }
  if (onProgress) Report([&] { onProgress(curProgress); });

  const double now = Engine::Time::ScaledTime();
  // Measured from the last counted step, not the last poll, so slow progress adds up: polls at
  // 0.004, 0.008 and 0.012 restart the time-out at the third, when the difference from 0 passes
  // 0.01.
  if (curProgress - lastProgress >= PROGRESS_STEP) {
    lastProgress = curProgress;
    startTime = now;
  }
  // The client reports errors only with its result, so a failed request is also done.
  return request->isDone() || now - startTime >= timeout;
}

void WebRequestWrapper::Finish() {
  if (!request) return;
  // Built while the request is still held, because name() reads the address from it and would give
  // an empty one after the move below.
  const std::string label = name();
  // Taken out first, so that a callback reaching this wrapper again finds it finished.
  const std::shared_ptr<Engine::WebRequest> finished = std::move(request);
  // A moved-from std::function has an unspecified value, so the member is also set to nullptr to
  // be surely empty.
  Action failure = std::move(onFailure);
  onFailure = nullptr;
  onProgress = nullptr;

  // Completion is tested before time-out, so a reply that is done by the poll at which the time
  // ran out still counts as a success or an error.
  if (finished->isDone() && finished->result() != Engine::WebRequestResult::Success) {
    QVR::Log(PackageType::Web, label + " Failed, due to " + finished->error());
    if (failure) Report(failure);
  } else if (finished->isDone()) {
    switch (mode) {
      case Mode::APICall: {
        const std::string text = finished->text();
        QVR::Log(PackageType::Web, label + " Success, API Result : " + text);
        TextAction success = std::move(onAPIReceive);
        onAPIReceive = nullptr;
        if (success) Report([&] { success(text); });
        break;
      }
      case Mode::Download: {
        QVR::Log(PackageType::Web, label + " Success, Downloaded Byte : " + std::to_string(finished->data().size()));
        BytesAction success = std::move(onDownloadFinish);
        onDownloadFinish = nullptr;
        // The local pointer keeps the request alive during the call, and Abort comes only after
        // it.
        if (success) Report([&] { success(finished->data()); });
        break;
      }
      case Mode::Upload: {
        QVR::Log(PackageType::Web, label + " Success, Uploaded Byte : " + std::to_string(uploadedBytes));
        Action success = std::move(onUploadFinish);
        onUploadFinish = nullptr;
        if (success) Report(success);
        break;
      }
    }
  } else {
    QVR::Log(PackageType::Web, std::string(ModeName(mode)) + " Failed, due to timeout");
    if (failure) Report(failure);
  }
  // Nothing once done; a request out of time stops its transfer.
  finished->Abort();
}

}  // namespace Halvex::Framework::Web
