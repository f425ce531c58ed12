/*
 * Manages one to four grids chosen from a list under them, and remembers a default resource for
 * each position. The choice and SetNombreGrille both end in AjusterNombreGrilles, which adds or
 * removes frames at the end of the set. A new frame takes the default of its position, and a drop
 * on a grid replaces that default, so a position removed and added again finds its resource. Two
 * free functions convert the defaults to and from the plain numbers kept in the settings.
 */
#include "screens/planning/emploidutemps/FrameEnsembleGrilleSelecteur.h"

#include "controls/grillevue/MultiGrille.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/standard/ContextesGrilleStd.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QResizeEvent>

#include <algorithm>

namespace orv {

namespace {

// The width of the grid-count choice, anchored at the right of its panel.
constexpr int LargeurChoixNombreGrilles = 80;

} // namespace

// Four resources give eight numbers, kind then number. Empty positions are written too, since a
// resource's place in the list is its grid's position.
std::vector<uint32_t> RessourcesGrillesEnNombres(
    const std::array<TypeRessourceEx, TFrameEnsembleGrilleSelecteur::NombreGrillesMaximum>& ARessources)
{
    std::vector<uint32_t> r;
    r.reserve(ARessources.size() * 2);
    for (const TypeRessourceEx& x : ARessources) {
        r.push_back(uint32_t(x.Genre));
        r.push_back(x.Numero);
    }
    return r;
}

std::vector<TypeRessourceEx> RessourcesGrillesDeNombres(const std::vector<uint32_t>& ANombres)
{
    std::vector<TypeRessourceEx> r;
    // The test on i + 1 drops a last number without partner: with {0, 5, 4} the pair at 0 is read,
    // then 3 < 3 ends the loop.
    for (size_t i = 0; i + 1 < ANombres.size() && r.size() < TFrameEnsembleGrilleSelecteur::NombreGrillesMaximum; i += 2) {
        // The kind is checked before the cast, so a number out of range never becomes an enum
        // value. An invalid pair still fills its position.
        const bool valide = ANombres[i] < uint32_t(TypeGenreRessourceEx::InvalideEx) && ANombres[i + 1] != 0;
        r.push_back(valide ? CreerRessourceEx(TypeGenreRessourceEx(ANombres[i]), ANombres[i + 1]) : RessourceVide());
    }
    return r;
}

// The former state is read before it is changed, so holds can be nested: an inner one finds true
// and leaves true, and only the outermost gives back false.
TInhibitionNotificationsGrilles::TInhibitionNotificationsGrilles(TFrameEnsembleGrille& AEnsemble)
    : FEnsemble(AEnsemble), FAvant(AEnsemble.InfoCommune()->InhiberNotificationsSelection)
{
    // The set's own information too: the multi-grid knows it only once a grid was made.
    FEnsemble.InfoCommune()->InhiberNotificationsSelection = true;
    FEnsemble.MultiGrille()->InhiberNotifications(true);
}

TInhibitionNotificationsGrilles::~TInhibitionNotificationsGrilles()
{
    FEnsemble.MultiGrille()->InhiberNotifications(FAvant);
    FEnsemble.InfoCommune()->InhiberNotificationsSelection = FAvant;
}

TFrameEnsembleGrilleSelecteur::TFrameEnsembleGrilleSelecteur(QWidget* AOwner, TypeGenreElementGrille AGenreElementGrille,
                                                             TClasseFrame AClassFrame,
                                                             TParametresUtilisateur* AParametresUtilisateur,
                                                             TBaseXiOV* ABaseXiOV,
                                                             Possede<TInfoCommuneGrilleCours> AInfoCommune,
                                                             IMondeCadresGrille& AContexte)
    : TFrameEnsembleGrille(AOwner, std::move(AInfoCommune), ABaseXiOV, AParametresUtilisateur, AContexte),
      FGenreElementGrille(AGenreElementGrille),
      FClassFrame(std::move(AClassFrame))
{
    // Must precede the first AjusterNombreGrilles, which reads this table for the grid it makes.
    FListeRessourceSupplementaireParDefaut.fill(RessourceVide());
    FPanelComboBoxNombreGrille = FairePossede<QWidget>(this).release(); // owned by the set
    FPanelComboBoxNombreGrille->setObjectName(QStringLiteral("PanelComboBoxNombreGrille"));
    FComboBoxNombreGrille = FairePossede<TSXbsSkinComboBox>(FPanelComboBoxNombreGrille).release(); // owned by the panel
    FComboBoxNombreGrille->setObjectName(QStringLiteral("ComboBoxNombreGrille"));
    for (int32_t n = 1; n <= NombreGrillesMaximum; ++n)
        FComboBoxNombreGrille->addItem(QString::number(n) + QLatin1Char(' ') + Txt_(u"EcrAffGrilleZoomOzM"));
    FComboBoxNombreGrille->setCurrentIndex(0);
    FPanelComboBoxNombreGrille->resize(width(), FComboBoxNombreGrille->sizeHint().height());
    DisposerPanel();
    // The first grid is made directly: the choice is connected only afterwards, so filling it
    // above adjusts nothing.
    AjusterNombreGrilles(1);
    QObject::connect(FComboBoxNombreGrille, &QComboBox::currentIndexChanged, this,
                     [this](int AIndice) { AjusterNombreGrilles(AIndice + 1); });
}

TFrameEnsembleGrilleSelecteur::~TFrameEnsembleGrilleSelecteur() = default;

// Brings the set to ANombre grids, limited to 1 to 4. Frames are added and removed only at the
// end, so the remaining grids keep their position and resource.
void TFrameEnsembleGrilleSelecteur::AjusterNombreGrilles(int32_t ANombre)
{
    ANombre = std::clamp(ANombre, 1, NombreGrillesMaximum);
    {
        const TInhibitionNotificationsGrilles inhibition(*this);
        // Declared after the hold, hence destroyed before it: the grouped update ends while
        // notifications are still held.
        const TActualisationGroupee groupe(*this);
        const TypeDomaine semaines = ParametresUtilisateur()->DomaineAffichage();
        while (NombreGrille() < ANombre && FClassFrame) {
            const int32_t position = NombreGrille();
            TFrameGrille* frame = FClassFrame(this, FGenreElementGrille);
            // The factory must return a frame that has joined the set. If the count did not grow,
            // the loop would never end, so it stops here with the grids already made.
            if (frame == nullptr || NombreGrille() == position)
                break;
            frame->show();
            const TypeRessourceEx& defaut = FListeRessourceSupplementaireParDefaut[size_t(position)];
            // An empty default becomes an empty list, not a list holding the empty resource.
            frame->SetRessourcesEtDomaine(defaut.EstInvalide() ? std::vector<TypeRessourceEx>{}
                                                               : std::vector<TypeRessourceEx>{defaut},
                                          semaines);
        }
        // The defaults are left untouched, so the removed positions can be restored.
        while (NombreGrille() > ANombre)
            SupprimerDerniereFrameGrille();
        Actualiser();
    }
    Disposer();
}

void TFrameEnsembleGrilleSelecteur::SetNombreGrille(int32_t AValeur)
{
    AValeur = std::clamp(AValeur, 1, NombreGrillesMaximum);
    {
        // The choice's own event would adjust again: the adjustment is made once, here.
        const QSignalBlocker blocage(FComboBoxNombreGrille);
        FComboBoxNombreGrille->setCurrentIndex(AValeur - 1);
    }
    // Called even when the index was already right, a case in which the choice would have sent no
    // event. A request for 9 grids selects index 3 and makes 4.
    AjusterNombreGrilles(AValeur);
}

// One entry per grid, in position order. A grid with no resource or with several gives the empty
// resource, so the indices still match the grids.
std::vector<TypeRessourceEx> TFrameEnsembleGrilleSelecteur::GetRessourceParGrille() const
{
    std::vector<TypeRessourceEx> r;
    for (int32_t i = 0; i < NombreGrille(); ++i) {
        const std::vector<TypeRessourceEx> siennes = Frame(i)->GetRessources();
        r.push_back(siennes.size() == 1 ? siennes.front() : RessourceVide());
    }
    return r;
}

// A shorter list leaves the later defaults as they were, and entries past the fourth are ignored.
// Grids already made do not change: a default is read when its grid is added, so set them before
// raising the count.
void TFrameEnsembleGrilleSelecteur::SetListeRessourceSupplementaireParDefaut(const std::vector<TypeRessourceEx>& AValeur)
{
    for (size_t i = 0; i < AValeur.size() && i < FListeRessourceSupplementaireParDefaut.size(); ++i)
        FListeRessourceSupplementaireParDefaut[i] = AValeur[i];
}

QRect TFrameEnsembleGrilleSelecteur::GetRectangleGrilles() const
{
    QRect r = TFrameEnsembleGrille::GetRectangleGrilles();
    // Keeps the grids above the choice: a bottom of 699 with a panel 24 high becomes 675.
    if (FPanelComboBoxNombreGrille)
        r.setBottom(r.bottom() - FPanelComboBoxNombreGrille->height());
    return r;
}

void TFrameEnsembleGrilleSelecteur::ApresDragAndDrop(TFrameGrille* AFrame, const TypeRessourceEx& ARessource,
                                                     const TypeDomaine& ADomaine)
{
    TFrameEnsembleGrille::ApresDragAndDrop(AFrame, ARessource, ADomaine);
    // The first grid's position is recorded like the others; a position outside 0 to 3 is ignored.
    const int32_t position = GetNumeroGrille(AFrame);
    if (position >= 0 && position < NombreGrillesMaximum)
        FListeRessourceSupplementaireParDefaut[size_t(position)] = ARessource;
}

void TFrameEnsembleGrilleSelecteur::DisposerPanel()
{
    if (FPanelComboBoxNombreGrille == nullptr)
        return;
    const int hauteur = FComboBoxNombreGrille->sizeHint().height();
    FPanelComboBoxNombreGrille->setGeometry(0, height() - hauteur, width(), hauteur);
    // The choice stays at the right edge: in a width of 300 it starts at 220. Below 80 it starts
    // at 0 rather than at a negative position.
    FComboBoxNombreGrille->setGeometry(std::max(0, width() - LargeurChoixNombreGrilles), 0, LargeurChoixNombreGrilles,
                                       hauteur);
}

void TFrameEnsembleGrilleSelecteur::resizeEvent(QResizeEvent* AEvent)
{
    // The panel takes its size first, so a grid zone computed during the base's handling subtracts
    // the current height.
    DisposerPanel();
    TFrameEnsembleGrille::resizeEvent(AEvent);
}

} // namespace orv
