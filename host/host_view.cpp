// host/host_view.cpp -- painting the game's picture into its rectangle
// of the view, only where it changed, and turning the view's keyboard and
// mouse input into SDL events.
#include "host/host_view.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "host/host.h"
#include "host/host_pages.h"

namespace {

HostView* currentView = nullptr;
HostPresentLinkMaker linkMakerForTesting = nullptr;

// The shared-memory link for a new view, when the platform has one.
std::unique_ptr<HostPresentLink> makePresentLink() {
    if (linkMakerForTesting != nullptr) return linkMakerForTesting();
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    // 0 keeps Qt's painting, "copy" copies every picture into the view's
    // segment: both for measuring beside the default.
    const QString choice = qEnvironmentVariable("FERROWICK_SHARED_PRESENT");
    if (choice == QLatin1String("0")) return nullptr;
    std::unique_ptr<HostPresentLink> link = hostOpenXcbPresentLink(qgetenv("DISPLAY").constData());
    // The screen's pages then lie where the server reads them: a picture
    // that fills the view one to one is put straight from its page.
    if (link != nullptr && choice != QLatin1String("copy")) hostSetPageMemory({hostTakeSharedPage, hostGiveSharedPage});
    return link;
}

// A change region's rectangles as a region, moved by `offset` (where the
// picture's top left lies).
QRegion regionOf(const ChangeRegion& changed, QPoint offset) {
    QRegion region;
    for (int i = 0; i < changed.count; ++i) {
        const ChangeRect& r = changed.rects[i];
        region += QRect(offset.x() + r.x, offset.y() + r.y, r.w, r.h);
    }
    return region;
}

// The pixels a region covers.
long long areaOf(const QRegion& region) {
    long long area = 0;
    for (const QRect& r : region) area += static_cast<long long>(r.width()) * r.height();
    return area;
}

// Copies the rows of an area of a 32-bit picture into another at `to`.
void copyRows(const QImage& from, QRect area, uint32_t* to, int toPitch, QPoint at) {
    for (int y = 0; y < area.height(); ++y)
        std::memcpy(to + static_cast<size_t>(at.y() + y) * toPitch + at.x(),
                    reinterpret_cast<const uint32_t*>(from.constScanLine(area.y() + y)) + area.x(),
                    static_cast<size_t>(area.width()) * 4);
}

// The game picture's size, which a scene of no size of its own stands for.
constexpr int kScreenWidthPixels = 1024;
constexpr int kScreenHeightPixels = 768;

// SDL 1.2's button numbers; the wheel is buttons 4 and 5.
Uint8 sdlButton(Qt::MouseButton button) {
    switch (button) {
    case Qt::LeftButton: return SDL_BUTTON_LEFT;
    case Qt::MiddleButton: return SDL_BUTTON_MIDDLE;
    case Qt::RightButton: return SDL_BUTTON_RIGHT;
    default: return 0;
    }
}

Uint8 sdlButtonState(Qt::MouseButtons buttons) {
    Uint8 state = 0;
    if (buttons & Qt::LeftButton) state |= SDL_BUTTON(SDL_BUTTON_LEFT);
    if (buttons & Qt::MiddleButton) state |= SDL_BUTTON(SDL_BUTTON_MIDDLE);
    if (buttons & Qt::RightButton) state |= SDL_BUTTON(SDL_BUTTON_RIGHT);
    return state;
}

Uint16 toCoordinate(int value) { return static_cast<Uint16>(std::max(0, value)); }

void pushButtonEvent(Uint8 button, bool press, QPoint at) {
    SDL_Event e{};
    e.type = press ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.type = e.type;
    e.button.which = 0;
    e.button.button = button;
    e.button.state = press ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = toCoordinate(at.x());
    e.button.y = toCoordinate(at.y());
    SDL_PushEvent(&e);
}

// A row of 0x00RRGGBB pixels made opaque, four at a time where the
// processor allows.
void copyOpaque(uint32_t* to, const uint32_t* from, int count) {
    int x = 0;
#if defined(__SSE2__)
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xff000000u));
    for (; x + 4 <= count; x += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i*>(to + x),
                         _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(from + x)), alpha));
#endif
    for (; x < count; ++x) to[x] = from[x] | 0xff000000u;
}

// Copies the picture's pixels row by row into the image the painter paints
// on, inside `area` (device pixels of the view; `origin` is where the
// picture's top left lies), when that image holds 32-bit pixels and the
// painter only shifts. The painter's own drawImage goes through its clip
// spans, and hands them to helper threads, whenever the paint region has
// more than one rectangle or the window's pixels carry alpha: several times
// the cost of the copy. The pixels come out as drawImage makes them: as
// they are on an RGB32 image, opaque on a premultiplied one. Returns false
// when it cannot, and copies nothing then.
bool copyIntoPaintedImage(QPainter& painter, const QImage& picture, const QRegion& area, QPoint origin) {
    QPaintEngine* engine = painter.paintEngine();
    if (engine == nullptr || engine->type() != QPaintEngine::Raster || picture.format() != QImage::Format_RGB32)
        return false;
    QPaintDevice* device = engine->paintDevice();
    if (device == nullptr || device->devType() != QInternal::Image) return false;
    const QImage* target = static_cast<const QImage*>(device);
    uint32_t opaque = 0;
    if (target->format() == QImage::Format_ARGB32_Premultiplied || target->format() == QImage::Format_ARGB32)
        opaque = 0xff000000u;
    else if (target->format() != QImage::Format_RGB32)
        return false;
    const QTransform shift = painter.deviceTransform();
    if (shift.type() > QTransform::TxTranslate) return false;
    const int dx = static_cast<int>(std::lround(shift.dx()));
    const int dy = static_cast<int>(std::lround(shift.dy()));
    if (dx != shift.dx() || dy != shift.dy()) return false;
    // Never outside what this paint may touch (the system clip, in the
    // image's pixels) nor outside the image or the picture.
    QRegion allowed =
        area.translated(dx, dy) & QRegion(target->rect()) & QRegion(picture.rect().translated(origin + QPoint(dx, dy)));
    if (!engine->systemClip().isEmpty()) allowed &= engine->systemClip();
    // The painter holds these pixels already: reaching them without
    // detaching keeps it and the window on the same buffer.
    auto* bits = const_cast<uchar*>(target->constBits());
    const qsizetype targetPitch = target->bytesPerLine();
    for (const QRect& r : allowed) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            auto* to = reinterpret_cast<uint32_t*>(bits + y * targetPitch) + r.x();
            const auto* from = reinterpret_cast<const uint32_t*>(picture.constScanLine(y - dy - origin.y())) +
                               (r.x() - dx - origin.x());
            if (opaque == 0)
                std::memcpy(to, from, static_cast<size_t>(r.width()) * 4);
            else
                copyOpaque(to, from, r.width());
        }
    }
    return true;
}

}  // namespace

void HostScene::setSceneSize(int width, int height) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
}

QPoint hostMapToScene(QPointF position, QSize widgetSize, QSize sceneSize, bool* onPicture, qreal devicePixelRatio) {
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const int deviceWidth = static_cast<int>(std::lround(std::max(1, widgetSize.width()) * ratio));
    const int deviceHeight = static_cast<int>(std::lround(std::max(1, widgetSize.height()) * ratio));
    const PictureRect picture = hostPictureRect(deviceWidth, deviceHeight, kScreenWidthPixels, kScreenHeightPixels);
    // A scene that follows the view has the picture rectangle's own size.
    const int mappedWidth =
        sceneSize.width() > 0 ? sceneSize.width() : std::max(1, static_cast<int>(std::lround(picture.w / ratio)));
    const int mappedHeight =
        sceneSize.height() > 0 ? sceneSize.height() : std::max(1, static_cast<int>(std::lround(picture.h / ratio)));
    int x = 0, y = 0;
    const bool inside =
        hostMapThroughPicture(position.x() * ratio, position.y() * ratio, picture, mappedWidth, mappedHeight, x, y);
    if (onPicture != nullptr) *onPicture = inside;
    return {x, y};
}

HostView::HostView(QWidget* parent) : QWidget(parent) {
    // SDL leaves the top byte of every pixel 0: painted onto a target with
    // alpha the picture would turn transparent, so the view paints opaque.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(1, 1);
    currentView = this;
    if (std::unique_ptr<HostPresentLink> link = makePresentLink()) {
        // A window of its own, which only our puts draw.
        shared_ = std::make_unique<HostSharedPicture>(std::move(link));
        setAttribute(Qt::WA_DontCreateNativeAncestors);
        setAttribute(Qt::WA_NativeWindow);
        setAttribute(Qt::WA_PaintOnScreen);
    }
}

void HostView::setPresentLinkMakerForTesting(HostPresentLinkMaker maker) { linkMakerForTesting = maker; }

QPaintEngine* HostView::paintEngine() const { return shared_ != nullptr ? nullptr : QWidget::paintEngine(); }

HostView::~HostView() {
    if (currentView == this) currentView = nullptr;
}

HostView* HostView::current() { return currentView; }

QSize HostView::deviceSize() const {
    const qreal ratio = devicePixelRatioF();
    return {static_cast<int>(std::lround(width() * ratio)), static_cast<int>(std::lround(height() * ratio))};
}

PictureRect HostView::pictureRect() const {
    const QSize device = deviceSize();
    const int sourceWidth = shown_.isNull() ? kScreenWidthPixels : shown_.width();
    const int sourceHeight = shown_.isNull() ? kScreenHeightPixels : shown_.height();
    return hostPictureRect(device.width(), device.height(), sourceWidth, sourceHeight);
}

bool HostView::scaling() const {
    const PictureRect picture = pictureRect();
    return !shown_.isNull() && (picture.w != shown_.width() || picture.h != shown_.height());
}

QImage HostView::shownPicture() const {
    if (shown_.isNull()) return {};
    if (!scaling()) return shown_.copy();
    return scaledValid_ ? scaled_.copy() : QImage();
}

QRegion HostView::toDevicePixels(const QRegion& view) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) return view;
    QRegion device;
    for (const QRect& r : view) {
        const int x0 = static_cast<int>(std::floor(r.x() * ratio));
        const int y0 = static_cast<int>(std::floor(r.y() * ratio));
        const int x1 = static_cast<int>(std::ceil((r.x() + r.width()) * ratio));
        const int y1 = static_cast<int>(std::ceil((r.y() + r.height()) * ratio));
        device += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return device;
}

QRegion HostView::toViewPixels(const QRegion& device) const {
    const qreal ratio = devicePixelRatioF();
    if (ratio == 1.0) return device;
    // Outward, so that every device pixel of the area is repainted.
    QRegion view;
    for (const QRect& r : device) {
        const int x0 = static_cast<int>(std::floor(r.x() / ratio));
        const int y0 = static_cast<int>(std::floor(r.y() / ratio));
        const int x1 = static_cast<int>(std::ceil((r.x() + r.width()) / ratio));
        const int y1 = static_cast<int>(std::ceil((r.y() + r.height()) / ratio));
        view += QRect(x0, y0, x1 - x0, y1 - y0);
    }
    return view;
}

bool HostView::updateScaled(const ChangeRegion* changed, QRegion& redrawn) {
    const PictureRect picture = pictureRect();
    if (picture.w <= 0 || picture.h <= 0) return false;
    const bool whole = changed == nullptr || !scaledValid_ || scaled_.width() != picture.w ||
                       scaled_.height() != picture.h ||
                       !scaler_.configuredFor(shown_.width(), shown_.height(), picture.w, picture.h);
    if (scaled_.width() != picture.w || scaled_.height() != picture.h)
        scaled_ = QImage(picture.w, picture.h, QImage::Format_RGB32);
    if (!scaler_.configuredFor(shown_.width(), shown_.height(), picture.w, picture.h))
        scaler_.configure(shown_.width(), shown_.height(), picture.w, picture.h);
    const auto* source = reinterpret_cast<const uint32_t*>(shown_.constBits());
    const int sourcePitch = static_cast<int>(shown_.bytesPerLine() / 4);
    auto* target = reinterpret_cast<uint32_t*>(scaled_.bits());
    const int targetPitch = static_cast<int>(scaled_.bytesPerLine() / 4);
    scaledValid_ = true;
    if (whole) {
        scaler_.scale(source, sourcePitch, target, targetPitch, {0, 0, picture.w, picture.h});
        return true;
    }
    for (int i = 0; i < changed->count; ++i) {
        const ChangeRect area = scaler_.affectedBy(changed->rects[i]);
        if (area.w <= 0 || area.h <= 0) continue;
        scaler_.scale(source, sourcePitch, target, targetPitch, area);
        redrawn += QRect(picture.x + area.x, picture.y + area.y, area.w, area.h);
    }
    return false;
}

void HostView::presentChanges(const QImage& picture, const ChangeRegion* changed) {
    const bool sameLayout = !shown_.isNull() && picture.size() == shown_.size() && picture.format() == shown_.format();
    shown_ = picture;
    if (!sameLayout) changed = nullptr;
    if (shown_.format() != QImage::Format_RGB32)  // only 32-bit pictures are scaled by hand
        changed = nullptr;
    if (shared_ != nullptr && presentShared(changed)) return;
    const PictureRect place = pictureRect();
    QRegion device;
    bool whole = changed == nullptr;
    if (scaling() && shown_.format() == QImage::Format_RGB32) {
        whole = updateScaled(changed, device) || whole;
    } else if (!whole) {
        scaledValid_ = false;
        device = regionOf(*changed, QPoint(place.x, place.y));
    }
    if (whole) {
        lastPresentArea_ = static_cast<long long>(place.w) * place.h;
        repaint();
        return;
    }
    lastPresentArea_ = areaOf(device);
    if (!device.isEmpty()) repaint(toViewPixels(device));
}

bool HostView::fitShared() {
    const QSize full = deviceSize();
    if (shared_->fit(full.width(), full.height())) scaledValid_ = false;
    if (!shared_->working()) {
        dropShared();
        return false;
    }
    if (shared_->pixels() == nullptr) return false;
    // The scaled picture is the picture rectangle of the shared one.
    const PictureRect place = pictureRect();
    if (place.w > 0 && place.h > 0 && shared_->width() >= place.x + place.w && shared_->height() >= place.y + place.h)
        scaled_ = QImage(
            reinterpret_cast<uchar*>(shared_->pixels() + static_cast<size_t>(place.y) * shared_->width() + place.x),
            place.w, place.h, shared_->width() * 4, QImage::Format_RGB32);
    return true;
}

bool HostView::putsFromPage() const {
    const QSize full = deviceSize();
    return !shown_.isNull() && shown_.format() == QImage::Format_RGB32 && shown_.size() == full &&
           shown_.bytesPerLine() == shown_.width() * 4 && shared_->readsPage(shown_.constBits());
}

void HostView::presentFromPage(const ChangeRegion* changed) {
    scaledValid_ = false;
    bool put;
    if (changed == nullptr || pageTorn_) {
        lastPresentArea_ = static_cast<long long>(shown_.width()) * shown_.height();
        put = shared_->putPage(static_cast<uint32_t>(winId()), shown_, QRegion(shown_.rect()));
    } else {
        lastPresentArea_ = shared_->putPageAreas(static_cast<uint32_t>(winId()), shown_, *changed);
        put = lastPresentArea_ > 0;
    }
    // The game draws into the other page next: the server must be done
    // with it. Past the bound it goes on, and the next present puts its
    // whole page, over anything the server read half drawn.
    pageTorn_ = !shared_->pageFree(put);
    if (!shared_->working()) dropShared();
}

bool HostView::presentShared(const ChangeRegion* changed) {
    if (!fitShared()) return shared_ != nullptr;
    if (putsFromPage()) {
        presentFromPage(changed);
        return true;
    }
    // What the window shows now comes from the segment: a later present
    // from a page starts from all of its page.
    pageTorn_ = true;
    if (!shared_->mayWrite()) {
        // Missed: the next present that may write writes everything.
        if (!shared_->working()) {
            dropShared();
            return false;
        }
        scaledValid_ = false;
        lastPresentArea_ = 0;
        return true;
    }
    const PictureRect place = pictureRect();
    const bool whole = changed == nullptr || shared_->wantsWhole() || shown_.format() != QImage::Format_RGB32;
    QRegion device;
    if (whole) {
        writeSharedWhole();
        device = QRect(0, 0, shared_->width(), shared_->height());
        lastPresentArea_ = static_cast<long long>(place.w) * place.h;
    } else {
        if (scaling()) {
            if (updateScaled(changed, device)) device = QRect(place.x, place.y, place.w, place.h);
        } else {
            scaledValid_ = false;
            for (int i = 0; i < changed->count; ++i) {
                const ChangeRect& r = changed->rects[i];
                const QRect area = QRect(r.x, r.y, r.w, r.h) & shown_.rect();
                if (area.isEmpty()) continue;
                copyRows(shown_, area, shared_->pixels(), shared_->width(), area.topLeft() + QPoint(place.x, place.y));
                device += area.translated(place.x, place.y);
            }
        }
        lastPresentArea_ = areaOf(device);
    }
    putShared(device);
    return true;
}

void HostView::writeSharedWhole() {
    const PictureRect place = pictureRect();
    const QRect pictureArea(place.x, place.y, place.w, place.h);
    QImage all = shared_->image();
    const bool drawable = !shown_.isNull() && !pictureArea.isEmpty();
    {
        QPainter painter(&all);
        const QRegion bars = QRegion(all.rect()) - (drawable ? QRegion(pictureArea) : QRegion());
        for (const QRect& r : bars) painter.fillRect(r, Qt::black);
        if (drawable && shown_.format() != QImage::Format_RGB32) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(pictureArea, shown_);
        }
    }
    if (drawable && shown_.format() == QImage::Format_RGB32) {
        if (scaling()) {
            QRegion ignored;
            updateScaled(nullptr, ignored);
        } else {
            copyRows(shown_, shown_.rect(), shared_->pixels(), shared_->width(), pictureArea.topLeft());
        }
    }
    shared_->wroteWhole();
}

void HostView::putShared(const QRegion& device) {
    if (device.isEmpty()) return;
    shared_->put(static_cast<uint32_t>(winId()), device);
    if (!shared_->working()) dropShared();
}

void HostView::dropShared() {
    // The server refused the shared picture: Qt paints the view again.
    shared_.reset();
    scaled_ = QImage();
    scaledValid_ = false;
    setAttribute(Qt::WA_PaintOnScreen, false);
    update();
}

void HostView::keepShown(const QImage& picture) { shown_ = picture; }

void HostView::forgetShown() {
    shown_ = QImage();
    scaledValid_ = false;
}

void HostView::resizeEvent(QResizeEvent* event) {
    // The next paint scales the whole picture to the new rectangle.
    scaledValid_ = false;
    QWidget::resizeEvent(event);
}

void HostView::setSystemCursorVisible(bool visible) {
    if (visible == cursorVisible_) return;
    cursorVisible_ = visible;
    if (visible)
        unsetCursor();
    else
        setCursor(Qt::BlankCursor);
}

void HostView::paintEvent(QPaintEvent* event) {
    if (shared_ != nullptr) {
        // An exposed or resized window: the shared picture holds what it
        // shows, written whole first when it is new or missed a present.
        if (!fitShared()) return;
        QRegion device = toDevicePixels(event->region());
        if (putsFromPage()) {
            shared_->putPage(static_cast<uint32_t>(winId()), shown_, device);
            if (!shared_->working()) dropShared();
            return;
        }
        if (shared_->wantsWhole() && shared_->mayWrite()) {
            writeSharedWhole();
            device = QRect(0, 0, shared_->width(), shared_->height());
        }
        putShared(device);
        return;
    }
    QPainter painter(this);
    paintPicture(painter, event->region());
}

void HostView::paintPicture(QPainter& painter, const QRegion& region) {
    const QRegion area = region.isEmpty() ? QRegion(rect()) : region & rect();
    const qreal ratio = devicePixelRatioF();
    // In device pixels from here on: the picture is drawn one to one.
    QRegion device = toDevicePixels(area);
    painter.save();
    if (ratio != 1.0) painter.scale(1.0 / ratio, 1.0 / ratio);
    const QSize full = deviceSize();
    device &= QRect(QPoint(0, 0), full);
    const PictureRect place = pictureRect();
    const QRect pictureArea(place.x, place.y, place.w, place.h);
    const bool scaled = scaling();
    if (scaled && !scaledValid_ && !shown_.isNull() && shown_.format() == QImage::Format_RGB32) {
        QRegion ignored;
        updateScaled(nullptr, ignored);
    }
    const QImage* source = scaled ? &scaled_ : &shown_;
    const bool drawable = !shown_.isNull() && !pictureArea.isEmpty() && (!scaled || scaledValid_);
    const QRegion bars = drawable ? device - QRegion(pictureArea) : device;
    for (const QRect& r : bars) painter.fillRect(r, Qt::black);
    if (drawable) {
        if (scaled && shown_.format() != QImage::Format_RGB32) {
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setClipRegion(device);
            painter.drawImage(pictureArea, shown_);
        } else {
            const QRegion onPicture = device & QRegion(pictureArea);
            if (!copyIntoPaintedImage(painter, *source, onPicture, pictureArea.topLeft()))
                for (const QRect& r : onPicture)
                    painter.drawImage(r.topLeft(), *source, r.translated(-pictureArea.topLeft()));
        }
    }
    painter.restore();
}

bool HostView::event(QEvent* event) {
    // Keys go to the game before Qt's focus handling sees them (Tab would
    // otherwise move the focus instead of reaching the game).
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        SDL_Event sdl;
        if (hostTranslateKey(keyboard_, *static_cast<QKeyEvent*>(event), sdl)) {
            SDL_SetModState(sdl.key.keysym.mod);
            SDL_PushEvent(&sdl);
        }
        return true;
    }
    if (event->type() == QEvent::FocusOut) {
        // A release that happens elsewhere never reaches us: forget the sides.
        keyboard_.heldSides = 0;
        SDL_SetModState(static_cast<SDLMod>(SDL_GetModState() & (KMOD_CAPS | KMOD_NUM)));
    }
    return QWidget::event(event);
}

bool HostView::focusNextPrevChild(bool) { return false; }

QPoint HostView::toScene(QPointF position, bool* onPicture) const {
    return hostMapToScene(position, size(), QSize(scene_.sceneWidth(), scene_.sceneHeight()), onPicture,
                          devicePixelRatioF());
}

void HostView::pushMotion(QPoint at, Qt::MouseButtons buttons) {
    if (at == lastPointer_) return;
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.type = SDL_MOUSEMOTION;
    e.motion.which = 0;
    e.motion.state = sdlButtonState(buttons);
    e.motion.x = toCoordinate(at.x());
    e.motion.y = toCoordinate(at.y());
    const QPoint from = lastPointer_.x() < 0 ? at : lastPointer_;
    e.motion.xrel = static_cast<Sint16>(at.x() - from.x());
    e.motion.yrel = static_cast<Sint16>(at.y() - from.y());
    lastPointer_ = at;
    SDL_PushEvent(&e);
}

void HostView::pushButton(QMouseEvent* event, bool press) {
    const Uint8 button = sdlButton(event->button());
    if (button == 0) return;
    bool onPicture = false;
    const QPoint at = toScene(event->position(), &onPicture);
    const Uint8 mask = SDL_BUTTON(button);
    // A press on a bar does nothing; a release only ends a press the game saw.
    if (press ? !onPicture : (pressedButtons_ & mask) == 0) return;
    pressedButtons_ = static_cast<Uint8>(press ? pressedButtons_ | mask : pressedButtons_ & ~mask);
    pushMotion(at, event->buttons());
    pushButtonEvent(button, press, at);
}

void HostView::mouseMoveEvent(QMouseEvent* event) { pushMotion(toScene(event->position()), event->buttons()); }

void HostView::mousePressEvent(QMouseEvent* event) { pushButton(event, true); }

void HostView::mouseReleaseEvent(QMouseEvent* event) { pushButton(event, false); }

void HostView::mouseDoubleClickEvent(QMouseEvent* event) {
    // The second press of a double click is an ordinary press for the game.
    pushButton(event, true);
}

void HostView::wheelEvent(QWheelEvent* event) {
    const int delta = event->angleDelta().y();
    if (delta == 0) return;
    const Uint8 button = delta > 0 ? SDL_BUTTON_WHEELUP : SDL_BUTTON_WHEELDOWN;
    bool onPicture = false;
    const QPoint at = toScene(event->position(), &onPicture);
    if (!onPicture) return;
    pushButtonEvent(button, true, at);
    pushButtonEvent(button, false, at);
}

void HostView::enterEvent(QEnterEvent* event) {
    hostPushActiveEvent(true, SDL_APPMOUSEFOCUS);
    QWidget::enterEvent(event);
}

void HostView::leaveEvent(QEvent* event) {
    hostPushActiveEvent(false, SDL_APPMOUSEFOCUS);
    QWidget::leaveEvent(event);
}
