/*
 * Puts a debug tab in front of the storage manager, with buttons that transfer or delete an image,
 * a text and a pair of texts. Start registers only an "Init" button; pressing it initialises the
 * storage and then adds the other rows, so no transfer button exists before that. Transfers answer
 * through callbacks: success holds an Engine::Ref to the sample, failure only logs, and uploads
 * and downloads also report bytes into the shared Progress record. The rows read that record,
 * data_ and sprite_ through getters, so callbacks change what is shown by writing there.
 */
#include "Framework/Sample/Storage/StorageExample.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Ref.h"
#include "Engine/Render/ArtLibrary.h"
#include "Engine/Render/PngDecoder.h"
#include "Engine/Render/ScreenCapture.h"
#include "Engine/Render/Sprite.h"
#include "Framework/Package/Core/QVR.h"
#include "Framework/Package/Core/StringFormat.h"
#include "Framework/Package/Debug/DebugManager.h"
#include "Framework/Package/Storage/StorageManager.h"
#include "Framework/Package/Storage/StorageMetadata.h"

namespace Halvex::Framework::Storage::Example {

namespace {

using Core::QVR;

constexpr const char* kImageType = "image/png";
constexpr const char* kTextType = "application/json";

void Log(const std::string& message) { Engine::Log::Info(message); }

Bytes AsciiBytes(const std::string& text) {
  Bytes bytes;
  bytes.reserve(text.size());
  for (const char c : text) {
    // The cast comes first because char may be signed: 0xC3 would then be negative, pass the <
    // 0x80 test and go out unchanged.
    const auto byte = static_cast<unsigned char>(c);
    bytes.push_back(byte < 0x80 ? byte : static_cast<std::uint8_t>('?'));
  }
  return bytes;
}

/// Bytes read as ASCII: a byte outside it (the file came from the store) reads as '?'.
std::string AsciiText(const Bytes& bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const std::uint8_t byte : bytes) text.push_back(byte < 0x80 ? static_cast<char>(byte) : '?');
  return text;
}

/// The number with at most two decimals, no trailing zeros and no leading zero: 0.5 is ".5",
/// 0 is empty text.
std::string HashFormat(float value) {
  // The longest finite float needs 39 digits, a sign, a point and two decimals, 43 characters, so
  // nothing is cut off.
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.2f", static_cast<double>(value));
  // A finite number has its point here, and stripping zeros stops there at the latest: 100 goes
  // from "100.00" to "100." to "100" and keeps its own zeros.
  std::string text = buffer;
  while (!text.empty() && text.back() == '0') text.pop_back();
  if (!text.empty() && text.back() == '.') text.pop_back();
  // Index of the first digit, past a minus sign if there is one, so -0.25 becomes "-.25" by the
  // same steps as 0.25.
  const std::size_t digits = text.rfind('-', 0) == 0 ? 1 : 0;
  // Tested after rounding and stripping, so 0.004 also ends as empty text.
  if (text.compare(digits, std::string::npos, "0") == 0) return text.substr(0, digits);
  if (text.compare(digits, 2, "0.") == 0) text.erase(digits, 1);
  return text;
}

/// A picture over the whole decoded image, pivot at its lower-left corner, 100 pixels per unit;
/// none when the bytes are not a picture the engine decodes.
std::shared_ptr<const Engine::Sprite> PictureSprite(const Bytes& bytes) {
  std::optional<Engine::ArtImage> decoded = Engine::PngDecoder::Decode(bytes);
  if (!decoded) return nullptr;
  // Back ends keep drawn art by name, so each download gets a name of its own.
  static int pictures = 0;
  auto sprite = std::make_shared<Engine::Sprite>();
  sprite->name = "storage_example_picture_" + std::to_string(++pictures);
  // One string serves as sprite name, texture name and library key; the three have to stay equal
  // for the sprite to find its art.
  sprite->textureName = sprite->name;
  sprite->size = {static_cast<float>(decoded->width), static_cast<float>(decoded->height)};
  sprite->pivot = {0.0f, 0.0f};
  sprite->pixelsPerUnit = 100.0f;
  // The lambda owns the decoded image and returns a copy at each call, so the art can be asked for
  // repeatedly. The size is read above, before the image is moved away.
  Engine::ArtLibrary::Instance().Register(sprite->name, [art = std::move(*decoded)] { return art; });
  return sprite;
}

}  // namespace

// Made here and not in Start, because progress(), SetProgress and ResetProgress dereference the
// record without a check.
StorageExample::StorageExample() : progress_(std::make_shared<Progress>()) {}
StorageExample::~StorageExample() = default;

void StorageExample::Start() {
  // Set before the rows are registered, since the button callbacks use the pointer unchecked.
  storage = &QVR::Storage();
  InitDebug();
}

void StorageExample::InitDebug() {
  auto& debug = QVR::Debug();
  debug.Init();
  // Held in a local so that it lives until the rows below are added; an unnamed temporary would be
  // destroyed at the end of this statement.
  auto owned = debug.OwnedBy(this);
  debug.AddButton("Init", tabName, [this] {
    storage->Init();
    LoadedDebug();
  });
}

void StorageExample::LoadedDebug() {
  // "Init" can be pressed again, and a second pass would add all these rows twice.
  if (isLoaded) return;
  isLoaded = true;
  auto& debug = QVR::Debug();
  auto owned = debug.OwnedBy(this);
  // The getter returns null until a download has brought a picture.
  debug.AddImageViewer("Image", tabName, [this] { return sprite_.get(); });
  // The same text feeds "Upload Byte" and is overwritten by "Download Byte", so a downloaded text
  // appears in this field.
  debug.AddInput(
      "Data", tabName, [this] { return data_; }, [this](const std::string& value) { data_ = value; },
      Debug::DebugInputType::Standard);
  debug.AddButton("Upload Image", tabName, [this] { UploadImage(); });
  debug.AddButton("Download Image", tabName, [this] { DownloadImage(); });
  debug.AddButton("Delete Image", tabName, [this] { DeleteImage(); });
  debug.AddButton("Upload Byte", tabName, [this] { UploadByte(); });
  debug.AddButton("Download Byte", tabName, [this] { DownloadByte(); });
  debug.AddButton("Delete Byte", tabName, [this] { DeleteData(); });
  debug.AddButton("Upload Bulk", tabName, [this] { UploadBulk(); });
  debug.AddButton("Download Bulk", tabName, [this] { DownloadBulk(); });
  debug.AddButton("Delete Bulk", tabName, [this] { DeleteBulk(); });
  debug.AddInspector("Total Byte", tabName, [this] { return Core::StringFormat::ToText(progress_->byteTotal.load()); });
  debug.AddInspector("Current Byte", tabName,
                     [this] { return Core::StringFormat::ToText(progress_->byteProgress.load()); });
  // A fraction, not a percentage: 512 of 1024 bytes shows as ".5", and a reset record shows
  // nothing.
  debug.AddInspector("Progress", tabName, [this] { return HashFormat(progress_->percentage.load()); });
}

void StorageExample::SetProgress(std::int64_t processed, std::int64_t total) { progress_->Set(processed, total); }

// Clears the fraction as well, which Set(0, 0) alone would leave at its last value.
void StorageExample::ResetProgress() { progress_->Reset(); }

std::map<std::string, std::string> StorageExample::CustomMetadata(const std::string& contentType) {
  StorageMetadata metadata;
  metadata.SetContentType(contentType);
  metadata.rawMetadata[CUSTOMMETADATA] = CUSTOMMETADATA_VALUE;
  return metadata.rawMetadata;
}

namespace {

// The store's callbacks may come after the sample is gone (its scene unloaded), and the
// progress callback from the store's own thread: they hold the shared progress record and a
// reference that reads as empty once the sample is destroyed.
OnStorageProcess ProgressOf(const std::shared_ptr<StorageExample::Progress>& progress) {
  return [progress](std::int64_t processed, std::int64_t total) { progress->Set(processed, total); };
}

// Keeps the pointer and not a copy of the text, so pass a string literal. The exception is
// dropped: the log tells which operation failed, not why, and the progress keeps its last report.
OnStorageFailed Failed(const char* line) {
  return [line](const StorageException&) { Log(line); };
}

}  // namespace

void StorageExample::UploadImage() {
  Bytes png = Engine::ScreenCapture::CaptureScreenAsPng();
  if (png.empty()) {
    // Nothing to upload: the capture logged why.
    Log("Upload Image Failed");
    return;
  }
  Engine::Ref<StorageExample> self(this);
  storage->UploadByte(
      std::move(png), BYTEPATHIMAGE, CustomMetadata(kImageType),
      [self](const StorageMetadata&) {
        Log("Upload Image Success");
        // Logging needs no sample, so a late success is still logged and only the reset is
        // skipped. The reset clears the finished transfer from the progress rows.
        if (self) self->ResetProgress();
      },
      Failed("Upload Image Failed"), ProgressOf(progress_));
}

// Reads DOWNLOAD_IMAGE_PATH, while UploadImage and DeleteImage work on BYTEPATHIMAGE, so the
// picture shown is not the one uploaded from here.
void StorageExample::DownloadImage() {
  Engine::Ref<StorageExample> self(this);
  storage->DownloadByte(
      DOWNLOAD_IMAGE_PATH,
      [self](const StorageMetadata&, const Bytes& bytes) {
        Log("Download Image Success");
        if (!self) return;
        self->byteTex = bytes;
        // The file comes from the store: bytes that are no picture leave the viewer as it was.
        if (auto picture = PictureSprite(bytes)) {
          // The viewer's getter reads sprite_ afresh, so replacing the pointer is enough to change
          // the picture.
          self->sprite_ = std::move(picture);
        } else {
          Engine::Log::Warning("The downloaded image is not a PNG picture; the image viewer keeps its picture.");
        }
      },
      Failed("Download Image Failed"), ProgressOf(progress_));
}

void StorageExample::DeleteImage() {
  Engine::Ref<StorageExample> self(this);
  storage->DeleteFile(
      BYTEPATHIMAGE,
      [self] {
        Log("Delete Byte Success");
        if (self) self->ResetProgress();
      },
      Failed("Delete Byte Failed"));
}

void StorageExample::UploadByte() {
  Engine::Ref<StorageExample> self(this);
  // The text becomes bytes at the press, so editing the field during the transfer does not change
  // what is sent.
  storage->UploadByte(
      AsciiBytes(data_), BYTEPATH, CustomMetadata(kTextType),
      [self](const StorageMetadata&) {
        Log("Upload Byte Success");
        if (self) self->ResetProgress();
      },
      Failed("Upload Byte Failed"), ProgressOf(progress_));
}

void StorageExample::DownloadByte() {
  Engine::Ref<StorageExample> self(this);
  storage->DownloadByte(
      BYTEPATH,
      [self](const StorageMetadata&, const Bytes& bytes) {
        Log("Download Byte Success");
        if (!self) return;
        self->data_ = AsciiText(bytes);
        self->ResetProgress();
      },
      Failed("Download Byte Failed"), ProgressOf(progress_));
}

void StorageExample::DeleteData() {
  Engine::Ref<StorageExample> self(this);
  storage->DeleteFile(
      BYTEPATH,
      [self] {
        Log("Delete Byte Success");
        if (self) self->ResetProgress();
      },
      Failed("Delete Byte Failed"));
}

void StorageExample::UploadBulk() {
  Engine::Ref<StorageExample> self(this);
  const std::map<std::string, std::string> metadata = CustomMetadata(kTextType);
  // This helper may capture by reference because it is only called within this function; the
  // callbacks inside it run later and so hold self by value.
  auto task = [&](const char* text, const char* path) {
    return std::make_shared<UploadTask>(
        AsciiBytes(text), path, metadata,
        [self](const StorageMetadata&) {
          Log("Upload Byte Success");
          if (self) self->ResetProgress();
        },
        Failed("Upload Byte Failed"), ProgressOf(progress_));
  };
  // Each task logs its own result besides the one for the whole bulk. Both tasks write into the
  // same progress record, so the rows show whichever reported last, not a sum.
  storage->UploadBulk([] { Log("Bulk Upload Success"); }, Failed("Bulk Upload Failed"), nullptr,
                      {task("This is Bulk Test Data #1", BYTEPATH_BULK), task("This is Bulk Test Data #2", BYTEPATH_BULK2)});
}

void StorageExample::DownloadBulk() {
  Engine::Ref<StorageExample> self(this);
  auto task = [&](const char* path) {
    return std::make_shared<DownloadTask>(
        path,
        [self](const StorageMetadata&, const Bytes& bytes) {
          Log("Download Byte Success");
          // Bulk texts go to the log only and leave data_ alone. No member is touched, so this
          // line comes before the check of self.
          Log("Downloaded Data : " + AsciiText(bytes));
          if (self) self->ResetProgress();
        },
        Failed("Download Byte Failed"), ProgressOf(progress_));
  };
  storage->DownloadBulk([] { Log("Bulk Download Success"); }, Failed("Bulk Download Failed"), nullptr,
                        {task(BYTEPATH_BULK), task(BYTEPATH_BULK2)});
}

// Removes the two paths that UploadBulk writes. Delete tasks carry no progress callback.
void StorageExample::DeleteBulk() {
  Engine::Ref<StorageExample> self(this);
  auto task = [&](const char* path) {
    return std::make_shared<DeleteTask>(
        path,
        [self] {
          Log("Delete Byte Success");
          if (self) self->ResetProgress();
        },
        Failed("Delete Byte Failed"));
  };
  storage->DeleteBulk([] { Log("Bulk Delete Success"); }, Failed("Bulk Delete Failed"), nullptr,
                      {task(BYTEPATH_BULK), task(BYTEPATH_BULK2)});
}

}  // namespace Halvex::Framework::Storage::Example
