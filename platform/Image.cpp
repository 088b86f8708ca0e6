// SPDX-License-Identifier: GPL-3.0-or-later
#include "Image.h"

#include "Application.h"
#include "Curseurs.h"
#include "HauteDensite.h"
#include "Traduction.h"

#include <QApplication>
#include <QBitmap>
#include <QDrag>
#include <QFileInfo>
#include <QHash>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QRandomGenerator>

namespace {

// Every live control by its id: a drag's data names its source by id, never by address,
// so a drag that outlives its source finds nothing instead of a dangling pointer.
// A number drawn once per run that every drag of ours carries beside the control's id: a
// drag started in another running copy of the game names ids that mean nothing here, and
// is refused.
const QByteArray& Jeton() {
    static const QByteArray jeton = QByteArray::number(QRandomGenerator::system()->generate64());
    return jeton;
}

QHash<quint64, TImage*>& Registre() {
    static QHash<quint64, TImage*> registre;
    return registre;
}
quint64 prochainId = 1;

// The control that took the last drop, and where.
QPointer<TImage> cibleDepot;
QPoint pointDepot;

QPixmap PictureCache(const QString& chemin, bool transparent, bool haute) {
    static QHash<QString, QPixmap> cache;
    const QString cle = (transparent ? QStringLiteral("t:") : QStringLiteral("o:")) +
                        (haute ? QStringLiteral("2:") : QString()) + chemin;
    auto it = cache.constFind(cle);
    if (it != cache.constEnd()) return *it;
    QPixmap pm = HauteDensite::Image(chemin, transparent, haute);
    if (pm.isNull()) return {};
    cache.insert(cle, pm);
    return pm;
}

} // namespace

TImage::TImage(QWidget* parent) : QWidget(parent), id_(prochainId++) {
    Registre().insert(id_, this);
    setAcceptDrops(true);
    setAttribute(Qt::WA_NoSystemBackground);
}

TImage::~TImage() {
    Registre().remove(id_);
}

bool TImage::ChargeImage(const QString& relatif) {
    // In English, a picture with words has its twin in res/en/.
    demande_ = relatif;
    QString fichier = relatif;
    if (Traduction::Anglais() && relatif.startsWith(QLatin1String("res/"))) {
        const QString anglaise = QStringLiteral("res/en/") + relatif.mid(4);
        if (QFileInfo::exists(Application::Chemin(anglaise))) fichier = anglaise;
    }
    image_ = fichier;
    haute_ = HauteDensite::VeutDouble(devicePixelRatioF());
    pixmap_ = PictureCache(Application::Chemin(fichier), transparent_, haute_);
    update();
    return !pixmap_.isNull();
}

void TImage::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange && !demande_.isEmpty()) ChargeImage(demande_);
    QWidget::changeEvent(e);
}

void TImage::FixeIndice(const QString& indice) {
    setToolTip(indice);
}

void TImage::FixeCurseur(int n) {
    curseur_ = n;
    if (n == 0)
        unsetCursor();
    else
        setCursor(Curseurs::Curseur(n));
}

void TImage::DragOver(TImage*, int, int, TDragState, bool& accepte) {
    accepte = false;
}

void TImage::DoEndDrag(TImage*, int, int) {}

void TImage::Click() {
    emit Clique();
}

const char* TImage::TypeMime() {
    return "application/x-kel-tarvolen-piece";
}

TImage* TImage::SourceDe(const QMimeData* donnees) {
    if (!donnees || !donnees->hasFormat(TypeMime())) return nullptr;
    const QList<QByteArray> champs = donnees->data(TypeMime()).split(':');
    if (champs.size() != 2 || champs[0] != Jeton()) return nullptr;
    bool ok = false;
    const quint64 id = champs[1].toULongLong(&ok);
    return ok ? Registre().value(id, nullptr) : nullptr;
}

QMimeData* TImage::DonneesGlisser() const {
    auto* donnees = new QMimeData;
    donnees->setData(TypeMime(), Jeton() + ':' + QByteArray::number(id_));
    return donnees;
}

void TImage::AcheveGlisser(TImage* source) {
    TImage* cible = cibleDepot.data();
    QPoint point = pointDepot;
    cibleDepot = nullptr;
    if (source) source->DoEndDrag(cible, point.x(), point.y());
}

void TImage::paintEvent(QPaintEvent*) {
    // A control that moved to a screen of another density since its picture was read takes
    // the picture drawn for that screen.
    if (!image_.isEmpty() && HauteDensite::VeutDouble(devicePixelRatioF()) != haute_) {
        haute_ = !haute_;
        pixmap_ = PictureCache(Application::Chemin(image_), transparent_, haute_);
    }
    if (pixmap_.isNull()) return;
    QPainter p(this);
    // Between the two sizes (a screen at 150 %) the large picture is scaled down smoothly.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QSize taille = pixmap_.deviceIndependentSize().toSize();
    if (centre_)
        p.drawPixmap((width() - taille.width()) / 2, (height() - taille.height()) / 2, pixmap_);
    else
        p.drawPixmap(0, 0, pixmap_);
}

void TImage::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        appuye_ = true;
        pointAppui_ = e->position().toPoint();
    }
    e->accept();
}

void TImage::mouseMoveEvent(QMouseEvent* e) {
    if (!appuye_ || !(e->buttons() & Qt::LeftButton) || modeGlisser_ != dmAutomatic) return;
    // A drag starts only past the usual distance, so that a click stays a click.
    if ((e->position().toPoint() - pointAppui_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    appuye_ = false;
    LanceGlisser();
}

void TImage::mouseReleaseEvent(QMouseEvent* e) {
    bool clic =
        appuye_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
    appuye_ = false;
    if (clic) Click();
}

void TImage::LanceGlisser() {
    QPointer<TImage> moi(this);
    cibleDepot = nullptr;
    auto* drag = new QDrag(this);
    drag->setMimeData(DonneesGlisser());
    // Only the drag cursor shows what is carried: the drag itself has an empty picture.
    QPixmap vide(1, 1);
    vide.fill(Qt::transparent);
    drag->setPixmap(vide);
    QPixmap curseur = Curseurs::Image(curseurGlisser_);
    if (!curseur.isNull()) drag->setDragCursor(curseur, Qt::MoveAction);
    // The pointer is over the dragged control when the drag starts: it is asked first,
    // whatever the window system reports next.
    bool accepte = false;
    DragOver(this, pointAppui_.x(), pointAppui_.y(), dsDragEnter, accepte);
    Qt::DropAction action = drag->exec(Qt::MoveAction);
    if (!moi) return;
    if (action == Qt::IgnoreAction) cibleDepot = nullptr;
    AcheveGlisser(this);
}

void TImage::dragEnterEvent(QDragEnterEvent* e) {
    // Qt follows every enter with a move event, which gives the real answer.
    if (SourceDe(e->mimeData()))
        e->acceptProposedAction();
    else
        e->ignore();
}

void TImage::dragMoveEvent(QDragMoveEvent* e) {
    TImage* source = SourceDe(e->mimeData());
    bool accepte = false;
    const QPoint p = e->position().toPoint();
    if (source) DragOver(source, p.x(), p.y(), dsDragMove, accepte);
    if (accepte)
        e->acceptProposedAction();
    else
        e->ignore();
}

void TImage::dropEvent(QDropEvent* e) {
    if (!SourceDe(e->mimeData())) {
        e->ignore();
        return;
    }
    cibleDepot = this;
    pointDepot = e->position().toPoint();
    e->acceptProposedAction();
}
