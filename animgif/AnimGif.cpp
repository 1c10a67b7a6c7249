/*
 * Loads the frames of an animated GIF into a window's picture array. The file's real name is found
 * first, elements 1 and up are removed, and the decoded frames come from the frame store. Each
 * frame then fills element 0 or a new element placed at its offset, with its delay in the tag.
 * Events are pumped between frames, so the window may close meanwhile, and LaatsteBeeld is set
 * only after a full success.
 */
#include "animgif/AnimGif.h"

#include "animgif/FrameStore.h"
#include "platform/core/Services.h"
#include "platform/core/Twips.h"
#include "platform/pictures/Pictures.h"

#include <QFileInfo>
#include <QPointer>

namespace animgif {

// Written only when every frame loaded; a failed call leaves the previous value.
int LaatsteBeeld = 0;

namespace {

// Returns false so that callers can return the message's result directly.
bool critical(const QString& text)
{
    platform::msgBox(text, platform::Buttons::OK, platform::Icon::Critical);
    return false;
}

bool error(int number)
{
    return critical(QStringLiteral("Error No. ") + QString::number(number) + QStringLiteral(" when reading file"));
}

// Element `index` for the next frame: element 0 itself, or a new one placed
// at the frame's offset from element 0 (which never moves).
platform::Picture* elementFor(platform::Window& window, const QString& frames, int index, QPoint offset)
{
    auto* first = dynamic_cast<platform::Picture*>(window.control(frames, 0));
    if (first == nullptr || index == 0)
        return first;
    // An element already at this index counts as a failure, reported as kNoElement.
    if (window.control(frames, index) != nullptr)
        return nullptr;
    auto& element = window.addElement<platform::Picture>(frames, index);
    // Pixel offsets become twips, e.g. at 15 twips per pixel an offset of (4, 2) adds 60 and 30
    // twips to element 0's position.
    const double twipsPerPixel = platform::twipsPerPixel();
    platform::moveTwips(element, platform::toTwips(first->x()) + qRound(offset.x() * twipsPerPixel),
                        platform::toTwips(first->y()) + qRound(offset.y() * twipsPerPixel));
    return &element;
}

} // namespace

bool LaadAnimGif(const QString& path, platform::Window& window, const QString& frames)
{
    const QString real = platform::findFileIgnoringCase(path);
    if (real.isEmpty() || !QFileInfo(real).isFile())
        return critical(QStringLiteral("File ") + path + QStringLiteral(" not found"));

    const int count = window.elementCount(frames);
    for (int index = 1; index < count; ++index)
        window.removeElement(frames, index);

    // Read and decoded once per run; each window gets the same frames.
    int failed = 0;
    const std::shared_ptr<const ReadFrames> read = storedFrames(real, failed);
    if (!read)
        return error(failed);
    if (!read->isGif)
        return critical(QStringLiteral("This file is not a *.gif file"));

    // DoEvents can run handlers that close the window; the guard then turns null, and the window
    // is not touched again.
    QPointer<platform::Window> alive(&window);
    for (int index = 0; index < int(read->frames.size()); ++index) {
        const Frame& frame = read->frames[size_t(index)];
        platform::Picture* element = alive ? elementFor(window, frames, index, frame.offset) : nullptr;
        if (element == nullptr)
            return error(kNoElement);
        platform::setTag(*element, QString::number(frame.delayMs));
        element->setImage(frame.picture);
        // Timer ticks and repaints go on while a long file loads; clicks wait.
        platform::DoEvents();
    }
    platform::DoEvents();
    // Frames before a fault stay loaded and shown; the fault is reported after them.
    if (read->error != 0)
        return error(read->error);
    if (!alive)
        return error(kNoElement);
    LaatsteBeeld = window.elementCount(frames) - 1;
    return true;
}

} // namespace animgif
