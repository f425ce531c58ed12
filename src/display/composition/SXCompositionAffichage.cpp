/*
 * Builds, lays out and tears down the widgets that show one display in a client zone.
 * ChangeAffichage drives the sequence: the old parts are released, the new display creates its
 * frames inside a hidden client panel, Retailler places them, and then the panel is shown. Frames
 * are reached through plain interface pointers, so a counted reference is held on those that
 * support it from creation to release, while the panels are watched by guarded pointers. Dragging
 * the separator comes in through eventFilter, which stores the position in the display object and
 * runs Retailler again. Two flags make ChangeAffichage ignore requests that arrive during a change
 * or a refresh.
 */
#include "display/composition/SXCompositionAffichage.h"

#include "controls/mobilier/SXSkinPanelTransparent.h"
#include "controls/objetsaffichage/ObjetAffichage.h"
#include "core/objet/Interface.h"
#include "display/arbre/SXArbreAffichage.h"
#include "display/composition/Messages.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <QEvent>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>

#include <memory>
#include <utility>
#include <vector>

namespace orv {

namespace {

// Sets a flag for the duration of a scope, cleared however the scope ends.
class TDrapeau
{
public:
    explicit TDrapeau(bool& ADrapeau) : FDrapeau(ADrapeau) { FDrapeau = true; }
    // Writes false rather than the value found on entry, so two nested scopes on one flag would
    // leave it cleared as soon as the inner one ends.
    ~TDrapeau() { FDrapeau = false; }
    TDrapeau(const TDrapeau&) = delete;
    TDrapeau& operator=(const TDrapeau&) = delete;

private:
    bool& FDrapeau;
};

// Frees a widget at once (its children with it), so that the pointers watching it clear.
void Detruire(QObject* AObjet)
{
    Possede<QObject> fin(AObjet);
}

// Red sits in the lowest byte and blue in the third: 0x123456 gives red 0x56, green 0x34 and blue
// 0x12.
QColor VersQColor(int32_t ACouleur)
{
    return QColor(ACouleur & 0xFF, (ACouleur >> 8) & 0xFF, (ACouleur >> 16) & 0xFF);
}

// A panel without border that takes its parent's colour until told otherwise.
void PreparerPanneau(QWidget& APanneau)
{
    APanneau.setGeometry(0, 0, 0, 0);
    APanneau.setAutoFillBackground(false);
}

} // namespace

const TypeSeuilsTaille& SeuilsLargeur()
{
    static const TypeSeuilsTaille seuils{1, 640, 800, 1024, 1152, 1280, 1600, 0};
    return seuils;
}

const TypeSeuilsTaille& SeuilsHauteur()
{
    static const TypeSeuilsTaille seuils{1, 480, 600, 768, 964, 1024, 1200, 0};
    return seuils;
}

// Scans the whole table instead of stopping at the first larger entry, because the closing 0
// breaks the ascending order. For a width of 1100 the entries 1, 640, 800 and 1024 qualify in
// turn, the final 0 qualifies too but is below 1024, and the result is 4.
int DonnerIndiceTaille(const TypeSeuilsTaille& ASeuils, int ATaille)
{
    int indice = 1;
    int meilleur = 0;
    bool trouve = false;
    for (int i = 0; i < int(ASeuils.size()); ++i) {
        if (ASeuils[i] <= ATaille && (!trouve || ASeuils[i] >= meilleur)) {
            meilleur = ASeuils[i];
            indice = i + 1;
            trouve = true;
        }
    }
    return indice;
}

// Splits the word into its two bytes: 0x0504 gives width class 4, height class 5 and column kind
// 3. Classes start at 1; a width class of 0 would make the column kind wrap to 255. Row height and
// font size keep their defaults.
TypeInfoRetaillage InfoRetaillage(uint16_t AIndices)
{
    TypeInfoRetaillage info;
    info.IndiceLargeur = uint8_t(AIndices & 0xFF);
    info.IndiceHauteur = uint8_t(AIndices >> 8);
    info.GenreTailleColonne = uint8_t(info.IndiceLargeur - 1);
    return info;
}

TSXCompositionAffichage::TSXCompositionAffichage() = default;

// The counts are given back while the client panel still exists, then the panel goes with its
// children.
TSXCompositionAffichage::~TSXCompositionAffichage()
{
    RelacherCadres();
    Detruire(FPanelZoneClientDyn.data());
}

// A null frame, or one that does not implement IInterface, fails the cast and is simply not
// counted. The object and its counter are stored together because the guard on the object is what
// tells RelacherCadres whether the plain counter pointer may still be used.
void TSXCompositionAffichage::RetenirCadre(QObject* ACadre)
{
    auto* compteur = dynamic_cast<IInterface*>(ACadre);
    if (!compteur)
        return;
    compteur->_AddRef();
    FCadresRetenus.push_back({ACadre, compteur});
}

void TSXCompositionAffichage::RelacherCadres()
{
    // Taken out first: a release may run code that looks at the composition.
    const std::vector<TCadreRetenu> cadres = std::exchange(FCadresRetenus, {});
    for (const TCadreRetenu& cadre : cadres)
        if (cadre.Objet)
            cadre.Compteur->_Release();
}

void TSXCompositionAffichage::ChangeAffichage(TSXAffichage* ANewAffichage, QWidget* AZoneClient)
{
    if (FActualisationAffichageEnCours || FChangementAffichageEnCours)
        return;
    // Declared outside the try block, so the flag is still set while the catch block shows its
    // dialog: a change requested from there is dropped as well.
    TDrapeau changement(FChangementAffichageEnCours);
    try {
        // Runs before FObjetAffichage is replaced, so the release code, overrides included, still
        // sees the outgoing display.
        LibererAffichage(ANewAffichage != nullptr);
        TSXAffichage* ancien = FObjetAffichage;
        FObjetAffichage = ANewAffichage;
        if (!ANewAffichage) {
            if (FGroupesDeTravail)
                if (TObjetAffichage* groupe = FGroupesDeTravail->ObjetAffichageCourant())
                    groupe->CallDesactivate(true);
            return;
        }
        PreparerChangement(ancien, ANewAffichage);
        ConstruireAffichage(*ANewAffichage, AZoneClient);
        // The panel is still hidden here, so the frames get their final places before anything is
        // visible. The repaint below then paints at once instead of waiting for the event loop.
        Retailler();
        FPanelZoneClientDyn->setVisible(true);
        FPanelZoneClientDyn->repaint();
    } catch (const Exception& e) {
        DonnerDialoguesApplication().OzmMessage(e.Message(), QString::fromUtf8(msg_composition::TitreExceptionChangement),
                                                TOzMMsgDlgType::MDTInformation, MDBOK);
    }
}

void TSXCompositionAffichage::LibererAffichage(bool)
{
    if (FAffichagePeriode)
        FAffichagePeriode->Retirer();
    FAffichagePeriode = nullptr;
    // The period panel sits in a container supplied by a list or by the frame. It is moved back to
    // the client panel before those are withdrawn, so that it does not depend on what happens to
    // their containers.
    if (FPanelPeriode && FPanelZoneClientDyn)
        FPanelPeriode->setParent(FPanelZoneClientDyn);
    if (FListePrimaire)
        FListePrimaire->Retirer();
    if (FListeSecondaire)
        FListeSecondaire->Retirer();
    if (FAffichage)
        FAffichage->Retirer();
    // Cleared before the counts are released: code run by a release then finds no frames, and
    // Retailler returns at once because FAffichage is null.
    FListePrimaire = nullptr;
    FListeSecondaire = nullptr;
    FAffichage = nullptr;
    // A frame released to nothing goes at the next pass of the loop, or with its panel below.
    RelacherCadres();
    Detruire(FPanelSeparateur.data());
    Detruire(FPanelPeriode.data());
    // Hidden, then deleted where it stands: taken out of the client zone first, its whole tree
    // would resolve its fonts and palettes again as a window's (every box of the display making
    // its popup list for the new font) just before going.
    if (FPanelZoneClientDyn) {
        FPanelZoneClientDyn->hide();
        Detruire(FPanelZoneClientDyn.data());
    }
}

void TSXCompositionAffichage::ConstruireAffichage(TSXAffichage& AAffichage, QWidget* AZoneClient)
{
    auto* panneau = new QWidget(AZoneClient);
    panneau->setObjectName(QStringLiteral("FPanelZoneClientDyn"));
    PreparerPanneau(*panneau);
    panneau->setVisible(false);
    FPanelZoneClientDyn = panneau;

    auto* separateur = new QWidget(panneau);
    separateur->setObjectName(QStringLiteral("FPanelSeparateur"));
    PreparerPanneau(*separateur);
    separateur->setCursor(Qt::SplitHCursor);
    // Makes Qt send the hover enter and leave events that eventFilter uses to colour the
    // separator.
    separateur->setAttribute(Qt::WA_Hover);
    separateur->installEventFilter(this);
    FPanelSeparateur = separateur;

    // The three members are handed over for the display to fill in. Those left null are tolerated
    // from here on, since each use below tests its pointer first.
    AAffichage.Instancier(panneau, FListePrimaire, FAffichage, FListeSecondaire);
    RetenirCadre(dynamic_cast<QObject*>(FListePrimaire));
    RetenirCadre(dynamic_cast<QObject*>(FListeSecondaire));
    RetenirCadre(dynamic_cast<QObject*>(FAffichage));

    if (AAffichage.AvecPeriodes && !AAffichage.ClassFichePeriode().isEmpty()) {
        QWidget* fiche = AAffichage.CreerInstance(panneau, AAffichage.ClassFichePeriode());
        FAffichagePeriode = dynamic_cast<IAffichagePeriode*>(fiche);
        RetenirCadre(dynamic_cast<QObject*>(FAffichagePeriode));
        QWidget* conteneur = nullptr;
        // The container belongs to the part named by the display. It stays null when that part was
        // not created or has no container to offer, and no period panel is made then.
        switch (AAffichage.EmplacementPeriode) {
        case TypeEmplacementPeriode::TEP_ListePrimaire:
            conteneur = FListePrimaire ? FListePrimaire->DonnerConteneurPeriode() : nullptr;
            break;
        case TypeEmplacementPeriode::TEP_ListeSecondaire:
            conteneur = FListeSecondaire ? FListeSecondaire->DonnerConteneurPeriode() : nullptr;
            break;
        case TypeEmplacementPeriode::TEP_Affichage:
            conteneur = FAffichage ? FAffichage->DonnerConteneurPeriode() : nullptr;
            break;
        case TypeEmplacementPeriode::TEP_Aucun:
            break;
        }
        if (conteneur) {
            conteneur->setVisible(true);
            auto* panneauPeriode = FairePossede<TSXSkinPanelTransparent>(conteneur).release();
            PreparerPanneau(*panneauPeriode);
            panneauPeriode->setVisible(false);
            FPanelPeriode = panneauPeriode;
        } else if (fiche) {
            // With nowhere to go, the form stays hidden in the client panel rather than
            // showing over the lists or as a window of its own.
            fiche->setVisible(false);
        }
    }

    // Frames are placed only once all of them exist and are counted. The period form comes last,
    // into its own panel, and is left out when no container was found.
    if (FListePrimaire)
        FListePrimaire->AfficherDansParent(panneau);
    if (FListeSecondaire)
        FListeSecondaire->AfficherDansParent(panneau);
    if (FAffichage)
        FAffichage->AfficherDansParent(panneau);
    if (FAffichagePeriode && FPanelPeriode)
        FAffichagePeriode->AfficherDansParent(FPanelPeriode);

    // Only the first part present is refreshed: with both lists and a frame, the primary list
    // alone gets the call. The period form is refreshed apart from this chain.
    if (FListePrimaire)
        FListePrimaire->Actualiser();
    else if (FListeSecondaire)
        FListeSecondaire->Actualiser();
    else if (FAffichage)
        FAffichage->Actualiser();
    if (AAffichage.AvecPeriodes && FAffichagePeriode)
        FAffichagePeriode->Actualiser();
}

void TSXCompositionAffichage::DonnerRectangleClient(QWidget* AControle, TRectangle& ARect)
{
    ARect = AControle ? TRectangle{0, 0, AControle->width(), AControle->height()} : TRectangle{};
}

// Computes the whole layout from the parent's size: client panel, size classes, lists, separator,
// frame, then period panel. It needs a frame, a panel and a display, and does nothing when one is
// missing. The order matters, since each step uses the edges left by the one before.
void TSXCompositionAffichage::Retailler()
{
    if (!FAffichage || !FPanelZoneClientDyn || !FObjetAffichage)
        return;
    // The panel is fitted first: the separator's bounds depend on its width, and a new panel
    // is still empty.
    TRectangle client;
    DonnerRectangleClient(FPanelZoneClientDyn->parentWidget(), client);
    FPanelZoneClientDyn->setGeometry(client.Gauche, client.Haut, client.Largeur(), client.Hauteur());

    const int separateur = AbscisseSeparateur();
    // While dragging, a move that leaves the bounded position unchanged costs no layout. In a
    // panel 1000 wide, mouse positions 985 and 990 both give 980, so the second is skipped.
    if (FDragging && separateur == FDerniereAbscisse)
        return;
    FDerniereAbscisse = separateur;

    const int W = FPanelZoneClientDyn->width();
    const int H = FPanelZoneClientDyn->height();
    const uint16_t indices = CalculerIndicesTaille(W, H);
    // The size classes may bring back a kept position; the layout uses what they leave.
    const int abscisse = AbscisseSeparateur();
    // Offers the frame the panel less a margin of 5 on each side; the frame may change this size
    // to what it needs.
    QPoint taille(W - 10, H - 10);
    FAffichage->CalculerTailleNecessaire(indices, taille);

    const bool fixe = FObjetAffichage->AffichageCourantFixe();
    // With no chosen position, or a fixed display, the lists get what the frame leaves. For W =
    // 1000 and a needed width of 600, the right edge is 1000 - 600 - 15 = 385; the separator takes
    // 385 to 390 and the frame runs from 390 to 995.
    TRectangle listes = (abscisse == 0 || fixe) ? TRectangle{5, 5, W - taille.x() - 15, taille.y() + 5}
                                                : TRectangle{5, 5, abscisse, taille.y() + 5};
    NoterRectangleListes(indices, listes);

    bool recommencer;
    // The secondary list may pull the right edge in, and the primary list must then be laid out
    // again in the narrower column. If the edge goes from 385 to 360, a second pass starts with
    // 360, and the loop ends once the secondary list no longer reduces it. A list that shrank the
    // rectangle on every pass would keep this loop running.
    do {
        recommencer = false;
        TRectangle r2 = listes;
        if (FListePrimaire)
            FListePrimaire->Retailler(indices, r2);
        if (FListeSecondaire) {
            // The primary list may have changed the right edge for itself. The secondary list
            // starts again from the common edge but keeps the other sides as the primary list left
            // them.
            r2.Droite = listes.Droite;
            FListeSecondaire->Retailler(indices, r2);
            recommencer = r2.Droite < listes.Droite;
        }
        listes.Gauche = r2.Gauche;
        listes.Droite = r2.Droite;
    } while (recommencer);

    FPanelSeparateur->setVisible(!fixe);
    FPanelSeparateur->setGeometry(listes.Droite, 5, 5, taille.y());

    TRectangle cadre;
    cadre.Haut = 5;
    // The 5 added here is the width of the separator. Without a primary list the frame starts at
    // the left edge that came out of the loop.
    cadre.Gauche = FListePrimaire ? listes.Droite + 5 : listes.Gauche;
    cadre.Droite = W - 5;
    if (FObjetAffichage->LargeurAffichageFixe && cadre.Droite - cadre.Gauche > taille.x())
        cadre.Droite = cadre.Gauche + taille.x();
    cadre.Bas = taille.y() + 5;
    // The width is taken back from the final rectangle, so the size and the rectangle passed to
    // the frame agree.
    taille.setX(cadre.Largeur());
    FAffichage->Redimensionner(indices, taille, cadre);

    if (FPanelPeriode && FPanelPeriode->parentWidget()) {
        QWidget* conteneur = FPanelPeriode->parentWidget();
        // Each dimension has one source: the container takes the panel's width, and the panel
        // takes the container's height.
        conteneur->resize(FPanelPeriode->width(), conteneur->height());
        FPanelPeriode->resize(FPanelPeriode->width(), conteneur->height());
    }
}

// The flags choose where the refresh starts, and a part that is missing falls through to the next.
// With both true and no primary list, the secondary list is refreshed; with both false, the frame
// is.
void TSXCompositionAffichage::ActualiserAffichageCourant(bool AActualiserListePrimaire, bool AActualiserListeSecondaire)
{
    TDrapeau actualisation(FActualisationAffichageEnCours);
    if (AActualiserListePrimaire && FListePrimaire)
        FListePrimaire->Actualiser();
    else if (AActualiserListeSecondaire && FListeSecondaire)
        FListeSecondaire->Actualiser();
    else if (FAffichage)
        FAffichage->Actualiser();
}

// Checks downwards from group to tab to display, each of which must exist, be active and be
// visible. An empty identifier ends the check with success, so an empty tab identifier means that
// the display identifier is not looked at.
bool TSXCompositionAffichage::AffichageAccessible(const QString& AIDGroupeDeTravail, const QString& AIDOnglet,
                                                  const QString& AIDAffichage) const
{
    if (!FGroupesDeTravail)
        return false;
    const auto disponible = [](const TObjetAffichage* o) { return o && o->Actif && o->Visible; };
    const TGroupeDeTravail* groupe = FGroupesDeTravail->GroupeDeTravailDeID(AIDGroupeDeTravail);
    if (!disponible(groupe))
        return false;
    if (AIDOnglet.isEmpty())
        return true;
    const TOnglet* onglet = groupe->Onglets().OngletDeID(AIDOnglet);
    if (!disponible(onglet))
        return false;
    return AIDAffichage.isEmpty() || disponible(onglet->Affichages().AffichageDeID(AIDAffichage));
}

QWidget* TSXCompositionAffichage::PanelZoneClientDyn() const
{
    return FPanelZoneClientDyn;
}

QWidget* TSXCompositionAffichage::PanelSeparateur() const
{
    return FPanelSeparateur;
}

bool TSXCompositionAffichage::AffichageCourantAccessible() const
{
    return FObjetAffichage && FObjetAffichage->EstAccessible();
}

uint8_t TSXCompositionAffichage::GenreListePrimaire() const
{
    if (FListePrimaire)
        return FListePrimaire->GetGenreListe();
    return FObjetAffichage ? FObjetAffichage->GenreListe : 0;
}

int TSXCompositionAffichage::LargeurPanelClient() const
{
    return FPanelZoneClientDyn ? FPanelZoneClientDyn->width() : 0;
}

int TSXCompositionAffichage::HauteurPanelClient() const
{
    return FPanelZoneClientDyn ? FPanelZoneClientDyn->height() : 0;
}

// The left margin wins when the panel is narrower than two margins: for a width of 30, the upper
// limit is 10 and the result is 20. The same 20 comes out when there is no panel.
int TSXCompositionAffichage::Borner(int AValeur) const
{
    return std::max(MargeSeparateur, std::min(AValeur, LargeurPanelClient() - MargeSeparateur));
}

int TSXCompositionAffichage::AbscisseSeparateur() const
{
    // Zero is returned before bounding, since Borner would turn it into 20 and lose the meaning of
    // no chosen position. Bounding on reading leaves the stored value alone: a stored 900 reads as
    // 780 in a panel 800 wide and as 900 again at 1000.
    if (!FObjetAffichage || FObjetAffichage->AbscisseSeparateur == 0)
        return 0;
    return Borner(FObjetAffichage->AbscisseSeparateur);
}

void TSXCompositionAffichage::SetAbscisseSeparateur(int AValeur)
{
    if (FObjetAffichage)
        FObjetAffichage->AbscisseSeparateur = Borner(AValeur);
}

void TSXCompositionAffichage::ColorerSeparateur(bool ASurvol)
{
    QWidget* separateur = FPanelSeparateur;
    const TObjetAffichage* groupe = FGroupesDeTravail ? FGroupesDeTravail->ObjetAffichageCourant() : nullptr;
    const auto* groupeTravail = dynamic_cast<const TGroupeDeTravail*>(groupe);
    if (ASurvol && groupeTravail) {
        QPalette palette = separateur->palette();
        palette.setColor(QPalette::Window, VersQColor(groupeTravail->GetJeuxCouleurs().CouleurClaire));
        separateur->setPalette(palette);
        separateur->setAutoFillBackground(true);
    } else {
        // A default palette drops the colour set for hovering and lets the separator inherit from
        // its parent again.
        separateur->setPalette(QPalette());
        separateur->setAutoFillBackground(false);
    }
}

bool TSXCompositionAffichage::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // Past this test the separator is known to exist, because the event's target is that widget;
    // ColorerSeparateur relies on it.
    if (AObjet != FPanelSeparateur.data() || !FObjetAffichage)
        return QObject::eventFilter(AObjet, AEvenement);
    const bool fixe = FObjetAffichage->AffichageCourantFixe();
    switch (AEvenement->type()) {
    case QEvent::MouseButtonPress:
        if (!fixe) {
            FDragging = true;
            ColorerSeparateur(true);
            FPanelSeparateur->raise();
        }
        return true;
    case QEvent::MouseMove:
        if (!fixe && FDragging) {
            const auto* souris = static_cast<QMouseEvent*>(AEvenement);
            // The mouse position is relative to the separator, which itself moves, so it is
            // converted to panel coordinates: 12 inside a separator at 300 becomes 312.
            const QPoint position = FPanelSeparateur->mapTo(FPanelZoneClientDyn, souris->position().toPoint());
            SetAbscisseSeparateur(position.x());
            FPanelSeparateur->move(AbscisseSeparateur(), FPanelSeparateur->y());
            Retailler();
        }
        return true;
    case QEvent::MouseButtonRelease:
        if (!fixe) {
            // Cleared before the layout, otherwise Retailler would take its shortcut for an
            // unchanged position and skip the final pass.
            FDragging = false;
            Retailler();
            ColorerSeparateur(false);
        }
        return true;
    case QEvent::Enter:
    case QEvent::HoverEnter:
        ColorerSeparateur(true);
        return false;
    case QEvent::Leave:
    case QEvent::HoverLeave:
        ColorerSeparateur(false);
        return false;
    default:
        return QObject::eventFilter(AObjet, AEvenement);
    }
}

} // namespace orv
