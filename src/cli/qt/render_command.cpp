/*
 * Paints the main window's client area into an image file without a window on screen. Run checks
 * the options, makes sure of a QApplication, loads the list into a window state, applies highlight
 * and zoom, and lets GridPaintEvents paint a ClientView through ImageWindowing. The view is then
 * rendered to a QImage, which SaveImage encodes to standard output or to a file.
 */
#include "cli/qt/render_command.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <array>
#include <memory>
#include <ostream>

#include "cli/arguments.h"
#include "cli/parsed_command.h"
#include "cli/qt/image_windowing.h"
#include "cli/render_description.h"
#include "cli/window_list.h"
#include "text/file_replacement.h"
#include "ui/client_area.h"
#include "ui/grid_paint_events.h"
#include "ui/grid_painting.h"
#include "ui/grid_pointing.h"
#include "ui/qt/qt_messages.h"
#include "ui/window_events.h"

namespace zorvex::cli {

namespace {

std::vector<OptionRule> RenderOptions() {
  // begin() and end() come from separate calls, so ListOptionRules() must give the same lasting
  // sequence both times. Options added here need a mention in RenderSynopsis() as well.
  std::vector<OptionRule> options(ListOptionRules().begin(), ListOptionRules().end());
  options.insert(options.end(), {{"-o", true}, {"--highlight", false}, {"--zoom-at", true}});
  return options;
}

// The application the view needs, on the offscreen platform unless
// QT_QPA_PLATFORM names another; one the caller made already serves.
std::unique_ptr<QApplication> EnsureApplication() {
  if (QCoreApplication::instance() != nullptr) return nullptr;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // QApplication keeps referring to argc and argv for as long as it lives, so they are static and
  // not locals that end with this function.
  static int argc = 1;
  static char name[] = "zorvex-cli";
  static char* argv[] = {name, nullptr};
  qt::KeepQtMessagesQuiet("zorvex-cli");
  auto application = std::make_unique<QApplication>(argc, argv);
  qt::DisplayOpened();
  return application;
}

// Zoom! and then a left click at height y in the grid, as the window zooms:
// a click elsewhere only ends the pending zoom.
bool ZoomAt(ui::MainWindowState& state, int y) {
  // The click is put on the grid's left edge, so that y alone decides whether it lands in the
  // grid.
  const ui::Point click{state.rects.gridRect.left, y};
  if (ui::RegionAt(state.rects, click) != ui::ClickRegion::Grid) return false;
  ui::ZoomInAt(state, y);
  return true;
}

// The image format of an output name: PNG for the standard output and a
// name without an extension, otherwise the extension's when Qt can write it;
// empty for any other extension.
QByteArray OutputFormat(const std::string& fileName) {
  // The name that stands for standard input means standard output here.
  if (fileName == kStandardInputName) return "PNG";
  // The suffix is what follows the last dot, in lower case, so OUT.PNG and OUT.png both give
  // "png".
  const QString suffix =
      QFileInfo(QFile::decodeName(QByteArray::fromStdString(fileName))).suffix().toLower();
  if (suffix.isEmpty()) return "PNG";
  const QByteArray format = suffix.toLatin1();
  return QImageWriter::supportedImageFormats().contains(format) ? format : QByteArray();
}

bool SaveImage(const QImage& image, const std::string& fileName, const QByteArray& format,
               std::ostream& out) {
  if (fileName == kStandardInputName) {
    // Encoded in memory first, so a failed encoding writes nothing to out.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, format.constData())) return false;
    out.write(bytes.constData(), bytes.size());
    return true;
  }
  return ReplaceFile(fileName, [&](const std::string& name) {
    // The format is passed explicitly, so it does not hang on the extension of the name that
    // ReplaceFile hands in.
    return image.save(QFile::decodeName(QByteArray::fromStdString(name)), format.constData());
  });
}

class RenderCommand final : public ParsedCommand {
 public:
  std::string_view Name() const override { return kRenderName; }
  std::string_view Synopsis() const override { return synopsis_; }
  std::string_view Summary() const override { return kRenderSummary; }

 protected:
  std::span<const OptionRule> Options() const override { return options_; }
  std::size_t Positionals() const override { return 1; }

  int Run(const ParsedArguments& arguments, std::ostream& out, std::ostream& err) override {
    ListSettings settings;
    std::string problem;
    if (!ReadListSettings(arguments, settings, problem)) return UsageError(err, problem);
    const std::string output = arguments.ValueOr("-o", "");
    // An -o with an empty value is refused like a missing one.
    if (output.empty()) return UsageError(err, "-o OUT.png is required");
    long zoomY = 0;
    const bool zoom = arguments.Has("--zoom-at");
    if (zoom && !ReadNumber(arguments.ValueOr("--zoom-at", ""), 0, kClientHeight - 1, zoomY)) {
      return UsageError(err,
                        "--zoom-at needs a height from 0 to " + std::to_string(kClientHeight - 1));
    }

    // Declared before the view so that it is destroyed after it: a widget needs a living
    // QApplication. It is null when the caller already has one.
    const std::unique_ptr<QApplication> application = EnsureApplication();
    const QByteArray format = OutputFormat(output);
    if (format.isEmpty()) {
      return UsageError(err, "cannot write an image of the kind of " + output +
                                 " (the extension names the format, such as .png or .jpg)");
    }
    qt::ClientView view;
    view.resize(kClientWidth, kClientHeight);
    ImageWindowing windowing(view, err);
    auto state = std::make_unique<ui::MainWindowState>();
    OpenAsWindow(arguments.positionals[0], settings, *state, windowing);
    state->highlightShared = arguments.Has("--highlight");
    // A height outside the grid is no failure: the image is still written and the status is that
    // of the saving.
    if (zoom && !ZoomAt(*state, static_cast<int>(zoomY))) {
      err << "The height " << zoomY << " is not in the grid: the list is shown unzoomed\n";
    }

    ui::GridPaintEvents painter(*state, windowing);
    // The painter is attached before the paint request, so that it is there to answer it.
    view.SetEvents(&painter);
    view.RequestPaint(true);
    QImage shown(kClientWidth, kClientHeight, QImage::Format_RGB32);
    view.render(&shown);
    // The painter is destroyed before the view, as it was declared later; detaching it keeps the
    // view from holding a dangling pointer.
    view.SetEvents(nullptr);
    if (!SaveImage(shown, output, format, out)) {
      err << "Cannot write to file " << output << '\n';
      return kStatusFailed;
    }
    return kStatusOk;
  }

 private:
  // Both are members because Options() and Synopsis() return views, which need storage that lasts
  // as long as the command.
  const std::vector<OptionRule> options_ = RenderOptions();
  const std::string synopsis_ = RenderSynopsis();
};

}  // namespace

std::unique_ptr<Command> MakeRenderCommand() { return std::make_unique<RenderCommand>(); }

}  // namespace zorvex::cli
