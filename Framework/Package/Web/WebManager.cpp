#include "Framework/Package/Web/WebManager.h"

#include <stdexcept>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Net/FormPart.h"
#include "Engine/Net/WebRequest.h"
#include "Framework/Package/Core/QVR.h"

namespace Halvex::Framework::Web {

namespace {

using Core::PackageType;
using Core::QVR;

// Unless the caller names another: the body is the text's bytes as they stand.
constexpr const char* kRawBodyType = "application/octet-stream";

}  // namespace

void WebManager::Init() {
  if (updater && !updater->IsDestroying()) return;
  Engine::GameObject& object = Engine::GameObject::Create(std::string(WebRequestUpdater::OBJECT_NAME));
  updater = &object.AddComponent<WebRequestUpdater>();
  Engine::Object::DontDestroyOnLoad(object);
  // A polling routine ends with the updater it ran on, so the next queueing starts a new one;
  // one still stepping until its object goes at the end of the frame stops at its next poll.
  isProcessing = false;
  ++pollRun_;
}

void WebManager::UploadFile(std::string URL, std::string FieldName, std::vector<std::uint8_t> FileData,
                            std::string FileName, float Timeout, Action OnSuccess, ProgressAction OnProgress,
                            Action OnFailure) {
  const std::size_t size = FileData.size();
  std::vector<Engine::FormPart> parts;
  parts.push_back(Engine::FormPart::File(std::move(FieldName), std::move(FileData), std::move(FileName)));
  auto wrapper = WebRequestWrapper::Upload(Engine::WebRequest::PostMultipart(std::move(URL), std::move(parts)),
                                           Timeout, std::move(OnSuccess), std::move(OnProgress), std::move(OnFailure));
  wrapper->uploadedBytes = size;
  QueueRequest(std::move(wrapper));
}

void WebManager::DownloadFile(std::string URL, float Timeout, BytesAction OnSuccess, ProgressAction OnProgress,
                              Action OnFailure, bool disableCache) {
  if (disableCache) URL = GetDisableCacheURL(URL);
  QueueRequest(WebRequestWrapper::Download(Engine::WebRequest::Download(std::move(URL)), Timeout,
                                           std::move(OnSuccess), std::move(OnProgress), std::move(OnFailure)));
}

void WebManager::GetAPIContent(std::string URL, std::string PostData, const Headers& headers, float Timeout,
                               TextAction OnSuccess, Action OnFailure, bool disableCache) {
  if (disableCache) URL = GetDisableCacheURL(URL);
  std::shared_ptr<Engine::WebRequest> request = PostData.empty()
                                                    ? Engine::WebRequest::Get(std::move(URL))
                                                    : Engine::WebRequest::Post(std::move(URL), std::move(PostData),
                                                                               kRawBodyType);
  for (const auto& [name, value] : headers) {
    try {
      request->SetRequestHeader(name, value);
    } catch (const std::invalid_argument& error) {
      // Sending without the header could act under the wrong identity; the request fails instead.
      QVR::LogError(PackageType::Web, error.what());
      request->Abort();
      break;
    }
  }
  QueueRequest(WebRequestWrapper::CallAPI(std::move(request), Timeout, std::move(OnSuccess), std::move(OnFailure)));
}

std::string WebManager::GetDisableCacheURL(const std::string& url) {
  return url + (url.find('?') != std::string::npos ? "&" : "?") + "rand=" +
         std::to_string(Engine::Random::Range(0, 1000000));
}

void WebManager::QueueRequest(std::shared_ptr<WebRequestWrapper> rw) {
  if (!rw || !rw->request) throw std::invalid_argument("WebManager: only a wrapper holding a request can be queued");
  Init();
  QVR::Log(PackageType::Web, "Starting Request " + rw->name());
  try {
    rw->request->Send();
  } catch (const std::logic_error&) {
    // Sent or aborted by its owner already: its outcome still reaches the queue.
  }
  rw->startTime = Engine::Time::ScaledTime();
  requests.push_back(std::move(rw));
  if (!isProcessing) {
    isProcessing = true;
    updater->StartCoroutine(ProcessRequest(++pollRun_));
  }
}

Engine::Routine WebManager::ProcessRequest(std::uint64_t run) {
  while (run == pollRun_) {
    if (requests.empty() || !isProcessing) {
      isProcessing = false;
      co_return;
    }
    // Last queued first. Callbacks may queue more requests, which only append.
    for (std::size_t i = requests.size(); i-- > 0;) {
      const bool over = requests[i]->Process();
      // A callback replaced the updater, and the routine started on the new one polls now.
      if (run != pollRun_) co_return;
      if (!over) continue;
      std::shared_ptr<WebRequestWrapper> finished = std::move(requests[i]);
      requests.erase(requests.begin() + static_cast<std::ptrdiff_t>(i));
      finished->Finish();
      if (run != pollRun_) co_return;
    }
    co_await Engine::WaitForSeconds(POLL_INTERVAL);
  }
}

}  // namespace Halvex::Framework::Web
