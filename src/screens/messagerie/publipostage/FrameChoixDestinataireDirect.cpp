/*
 * Keeps one row object per recipient of the run plus one title row per recipient kind, and paints
 * them in a two-column skinned list. SetInfosPublipostage rebuilds the rows through Actualiser,
 * which makes each one with the virtual CreerObjetAffichage so that a subclass decides the title
 * text. Clicks change tick states in the rows alone; the run itself is touched when
 * GetChoixDestinataires is called. Data rows are numbered from 1, the vector behind them from 0,
 * and grid rows are shifted by the list's fixed rows.
 */
#include "screens/messagerie/publipostage/FrameChoixDestinataireDirect.h"

#include "controls/images/GraphiqueRessource.h"
#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/skin/JeuxCouleurs.h"
#include "controls/socle/Canevas.h"
#include "mail/publipostage/Destinataire.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "screens/dialogues/ControleNomme.h"

#include <algorithm>
#include <set>
#include <tuple>

namespace orv {

namespace {

using G = TypeGenreIndividuMessage;
using E = TObjetAffichageDestinataire::TEtatCoche;

constexpr int32_t HauteurLigneDestinataire = 18;
constexpr int32_t LargeurCoche = 24;
constexpr int32_t LargeurNom = 260;

// A null image draws nothing, so a tick resource that gives none leaves its cell blank. Halves are
// integer: in a cell spanning x 0 to 23 the centre is 11, and a 16 pixel image starts at 3.
void DessinerAuCentre(TCanevas& ACanevas, const QRect& ARect, const QImage& AImage)
{
    if (!AImage.isNull())
        ACanevas.DessinerImage(ARect.center().x() - AImage.width() / 2, ARect.center().y() - AImage.height() / 2, AImage);
}

} // namespace

// A null ADestinataire makes the row a title. ACoche sets the tick of a recipient row only: a
// title shows EtatCocheTitre, which starts as all ticked whatever ACoche is.
TObjetAffichageDestinataire::TObjetAffichageDestinataire(G AGenre, Possede<TDestinataire> ADestinataire, bool ACoche)
    : Coche(ACoche), FGenreDestinataire(AGenre), FDestinataire(std::move(ADestinataire))
{
}

// Defined here because the header only forward-declares TDestinataire, and destroying the owned
// copy needs its full type.
TObjetAffichageDestinataire::~TObjetAffichageDestinataire() = default;

QString TObjetOVAffichageDestinataire::TexteTitre() const { return TexteAffichage(Genre()); }

TFrameChoixDestinataireDirect::TFrameChoixDestinataireDirect(QWidget* AParent) : TSXSkinFrame(AParent)
{
    setObjectName(QStringLiteral("TFrameChoixDestinataireDirect"));
    FCocheVerte = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerte"));
    FCocheVerteCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVerteAvecCadre"));
    FCocheVideCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheVideAvecCadre"));
    FCocheGriseCadre = ChargerGraphiqueRessource(TypeClasseGraphique::Png, QStringLiteral("CocheGriseAvecCadre"));
    ListeDestinataire = ControleNomme<TSXSkinListe>(this, "ListeDestinataire");
    ListeDestinataire->SetDefaultRowHeight(HauteurLigneDestinataire);
    // Without fixed rows, grid row 0 is data row 1. The conversions below still subtract
    // FixedRows, so they follow if a header row is added.
    ListeDestinataire->SetFixedRows(0);
    auto coche = FairePossede<TInfoColonneCallbacks>(QStringLiteral("Coche"), LargeurCoche);
    coche->Editable = false;
    // The callback captures this and looks the entry up by row number at each paint, so no row
    // pointer outlives a rebuild by Actualiser.
    coche->ProcedureDrawCell = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerCoche(ARow, ARect);
    };
    ListeDestinataire->AjouterColonne(std::move(coche));
    auto nom = FairePossede<TInfoColonneCallbacks>(QStringLiteral("Nom"), LargeurNom);
    nom->Editable = false;
    nom->ProcedureDrawCell = [this](TOzMStringList*, int32_t, int32_t ARow, QRect& ARect, TListOzMDrawState) {
        DessinerNom(ARow, ARect);
    };
    ListeDestinataire->AjouterColonne(std::move(nom));
    ListeDestinataire->OnMouseDown = [this](TSXSkinListe*, Qt::MouseButton ABouton, Qt::KeyboardModifiers, int32_t AX,
                                            int32_t AY) {
        if (ABouton != Qt::LeftButton)
            return;
        // Starting at -1 means that a row left unset by MouseToCell becomes data row 0 (-1 - 0 +
        // 1), which CliquerLigne refuses.
        int32_t col = -1;
        int32_t row = -1;
        ListeDestinataire->Liste()->MouseToCell(AX, AY, col, row);
        CliquerLigne(row - ListeDestinataire->Liste()->FixedRows() + 1);
    };
}

TFrameChoixDestinataireDirect::~TFrameChoixDestinataireDirect()
{
    // The handler captures this, so it is cut before the frame's rows and images are destroyed.
    ListeDestinataire->OnMouseDown = nullptr;
}

Possede<TObjetAffichageDestinataire> TFrameChoixDestinataireDirect::CreerObjetAffichage(G AGenre,
                                                                                       Possede<TDestinataire> ADestinataire,
                                                                                       bool ACoche)
{
    return FairePossede<TObjetAffichageDestinataire>(AGenre, std::move(ADestinataire), ACoche);
}

Possede<TObjetAffichageDestinataire> TFrameOVChoixDestinataireDirect::CreerObjetAffichage(G AGenre,
                                                                                         Possede<TDestinataire> ADestinataire,
                                                                                         bool ACoche)
{
    return FairePossede<TObjetOVAffichageDestinataire>(AGenre, std::move(ADestinataire), ACoche);
}

// A null AInfos empties the list. Calling it again with the same run drops the user's ticks, since
// new rows start ticked.
void TFrameChoixDestinataireDirect::SetInfosPublipostage(TInfosPublipostage* AInfos)
{
    FInfosPublipostage = AInfos;
    Actualiser();
}

// Rebuilds everything from scratch: recipient rows first, then the titles, then one sort that puts
// each title in its place.
void TFrameChoixDestinataireDirect::Actualiser()
{
    FListeObjetAffichage.clear();
    if (FInfosPublipostage) {
        // Collects each kind once, so a title exists only for a kind that has at least one
        // recipient.
        std::set<G> genres;
        for (int i = 0; i < FInfosPublipostage->NombreDestinataires(); ++i) {
            const TDestinataire* d = FInfosPublipostage->Destinataire(i);
            genres.insert(d->GenreDestinataireMessageConverti());
            // The row holds a copy, so it stays valid when the run later removes or rebuilds its
            // own recipients.
            FListeObjetAffichage.push_back(CreerObjetAffichage(d->GenreDestinataireMessageConverti(), d->Copier(), true));
        }
        for (const G g : genres)
            FListeObjetAffichage.push_back(CreerObjetAffichage(g, nullptr, true));
        // By kind, the title first, then the recipients by their display rank.
        std::stable_sort(FListeObjetAffichage.begin(), FListeObjetAffichage.end(),
                         [](const Possede<TObjetAffichageDestinataire>& A, const Possede<TObjetAffichageDestinataire>& B) {
                             // False sorts before true, so !EstTitre puts the title ahead: (kind,
                             // false, 0) comes before (kind, true, 0). A title has no recipient to
                             // ask for a rank, hence the fixed 0. Recipients of equal rank keep
                             // the run's order, thanks to the stable sort.
                             const auto cle = [](const TObjetAffichageDestinataire& O) {
                                 return std::make_tuple(O.Genre(), !O.EstTitre(),
                                                        O.EstTitre() ? 0u : O.Destinataire()->RangAffichage());
                             };
                             return cle(*A) < cle(*B);
                         });
    }
    // Done even without a run, so that the grid never keeps more rows than the vector holds.
    ListeDestinataire->InitialiserNombreLignes(NombreLignes(), 0);
    ListeDestinataire->Liste()->update();
}

const TObjetAffichageDestinataire* TFrameChoixDestinataireDirect::Ligne(int ALigne) const
{
    return ALigne >= 1 && ALigne <= NombreLignes() ? FListeObjetAffichage[size_t(ALigne - 1)].get() : nullptr;
}

// Recounts one kind and derives its title's state: 3 ticked of 3 gives ecToutCoche, 0 of 3
// ecToutDecoche, 2 of 3 ecGrise. Does nothing if the kind has no title row.
void TFrameChoixDestinataireDirect::MettreAJourTitre(G AGenre)
{
    int coches = 0;
    int total = 0;
    TObjetAffichageDestinataire* titre = nullptr;
    for (const Possede<TObjetAffichageDestinataire>& o : FListeObjetAffichage) {
        if (o->Genre() != AGenre)
            continue;
        if (o->EstTitre()) {
            titre = o.get();
            continue;
        }
        ++total;
        coches += o->Coche ? 1 : 0;
    }
    if (titre)
        titre->EtatCocheTitre = coches == total ? E::ecToutCoche : coches == 0 ? E::ecToutDecoche : E::ecGrise;
}

void TFrameChoixDestinataireDirect::CliquerLigne(int ALigne)
{
    if (ALigne < 1 || ALigne > NombreLignes())
        return;
    TObjetAffichageDestinataire& o = *FListeObjetAffichage[size_t(ALigne - 1)];
    if (o.EstTitre()) {
        // A grey title goes to all ticked first; only a fully ticked one unticks its kind. The new
        // state is then copied to every recipient of that kind, so title and rows agree without a
        // recount.
        o.EtatCocheTitre = o.EtatCocheTitre == E::ecToutCoche ? E::ecToutDecoche : E::ecToutCoche;
        const bool coche = o.EtatCocheTitre == E::ecToutCoche;
        for (const Possede<TObjetAffichageDestinataire>& autre : FListeObjetAffichage)
            if (autre->Genre() == o.Genre() && !autre->EstTitre())
                autre->Coche = coche;
    } else {
        o.Coche = !o.Coche;
        // One toggle can move the title into or out of any of its three states, so it is
        // recomputed from the rows.
        MettreAJourTitre(o.Genre());
    }
    ListeDestinataire->Liste()->update();
}

// Up to 9 rows the height follows the content; from 10 on it is fixed at 15 rows. Borders aside, 3
// rows give 4 * 18 + 4 = 76, 9 give 166 and 10 give 274.
int TFrameChoixDestinataireDirect::HauteurSouhaitee() const
{
    const int lignes = NombreLignes() > 9 ? 15 : std::max(4, NombreLignes());
    return lignes * HauteurLigneDestinataire + 2 * TSXSkinListe::Dimensions().EpaisseurBordure + 4;
}

int TFrameChoixDestinataireDirect::GetChoixDestinataires()
{
    if (!FInfosPublipostage)
        return 0;
    for (const Possede<TObjetAffichageDestinataire>& o : FListeObjetAffichage) {
        if (o->EstTitre() || o->Coche)
            continue;
        // The row's copy is not the run's object, so the recipient is found again by kind and
        // resource number. This also works when the run rebuilt its recipients after the rows were
        // made; one that is no longer there is skipped.
        if (TDestinataire* d = FInfosPublipostage->FindDestinataire(o->Genre(), o->Destinataire()->NumeroRessource()))
            FInfosPublipostage->SupprimerDestinataire(d);
    }
    // The rows are left as they are, so unticked recipients stay visible and the call can be
    // repeated after the run is rebuilt.
    return FInfosPublipostage->NombreDestinataires();
}

void TFrameChoixDestinataireDirect::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFrame::resizeEvent(AEvent);
    ListeDestinataire->setGeometry(0, 0, width(), height());
}

// AObjet is assigned even when the result is null, so callers test the returned canvas before
// using either.
TCanevas* TFrameChoixDestinataireDirect::PreparerCellule(int32_t ARow, const QRect& ARect,
                                                          const TObjetAffichageDestinataire*& AObjet)
{
    AObjet = Ligne(ARow - ListeDestinataire->Liste()->FixedRows() + 1);
    TCanevas* canevas = ListeDestinataire->Liste()->Canevas();
    if (!AObjet || !canevas)
        return nullptr;
    canevas->CouleurPinceau = AObjet->EstTitre() ? ListeDestinataire->JeuxCouleurs().CouleurClaire : 0x00FFFFFF;
    canevas->RemplirRectangle(ARect);
    return canevas;
}

// An unticked recipient gets no image, just the background already filled; the framed images are
// kept for titles.
void TFrameChoixDestinataireDirect::DessinerCoche(int32_t ARow, QRect& ARect)
{
    const TObjetAffichageDestinataire* o = nullptr;
    TCanevas* canevas = PreparerCellule(ARow, ARect, o);
    if (!canevas)
        return;
    if (o->EstTitre())
        DessinerAuCentre(*canevas, ARect,
                         o->EtatCocheTitre == E::ecToutCoche     ? FCocheVerteCadre
                         : o->EtatCocheTitre == E::ecToutDecoche ? FCocheVideCadre
                                                                 : FCocheGriseCadre);
    else if (o->Coche)
        DessinerAuCentre(*canevas, ARect, FCocheVerte);
}

void TFrameChoixDestinataireDirect::DessinerNom(int32_t ARow, QRect& ARect)
{
    const TObjetAffichageDestinataire* o = nullptr;
    TCanevas* canevas = PreparerCellule(ARow, ARect, o);
    if (!canevas)
        return;
    canevas->Police.setBold(o->EstTitre());
    canevas->DessinerTexte(ARect.adjusted(4, 0, 0, 0), DT_LEFT | DT_VCENTER | DT_SINGLELINE,
                           o->EstTitre() ? o->TexteTitre() : o->Destinataire()->Nom());
    // The canvas belongs to the list and is used for every cell, so bold is reset lest it carry
    // over to later text.
    canevas->Police.setBold(false);
}

} // namespace orv
