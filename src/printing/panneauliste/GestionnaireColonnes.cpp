/*
 * Keeps the columns of a printed list in step between the catalogue's records, the transfer
 * control with its available and printed sides, and the list where widths and order are set. The
 * records are the reference: DefinirContenuColonnes builds both controls from them, and the
 * handlers write the user's changes back before refreshing. Initialiser settles which columns are
 * allowed, so it comes before the building. The sort columns live apart in FTris, and a sort on a
 * column that leaves the print is moved to another one.
 */
#include "printing/panneauliste/GestionnaireColonnes.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/selection/SXSkinTransfert.h"
#include "controls/socle/CacheImages.h"
#include "controls/socle/Canevas.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/JeuxColonnes.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listes/TrisImpression.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace orv {

namespace {

// Marks the manager busy changing the controls itself for the scope.
struct TChangementInterne
{
    // The former value is kept and put back, rather than false, so that a scope opened inside
    // another does not clear the mark too early. Copying is forbidden because each copy would
    // restore the mark in its turn.
    explicit TChangementInterne(bool& AMarque) : FMarque(AMarque), FAvant(AMarque) { FMarque = true; }
    ~TChangementInterne() { FMarque = FAvant; }
    TChangementInterne(const TChangementInterne&) = delete;
    TChangementInterne& operator=(const TChangementInterne&) = delete;
    bool& FMarque;
    bool FAvant;
};

using L = TypeEnumereListe;
using A = TypeAttributColonne;

// The place (from 1) of a column among the kind's columns in their saved rank order.
int32_t PlaceParRang(const TCatalogueColonnes& ACatalogue, TypeEnumereListe AListe, uint32_t ANumero)
{
    // The place counts all the columns of the kind, printed or not. A number that is not found
    // gets the last place, which is 0 when the kind has no column; the caller brings the result
    // into range.
    const std::vector<uint32_t> parRang = TInfosColonneImp::ListeParRang(ACatalogue, AListe);
    const auto it = std::find(parRang.begin(), parRang.end(), ANumero);
    return it == parRang.end() ? int32_t(parRang.size()) : int32_t(it - parRang.begin()) + 1;
}

// Index of the printed width, in tenths of a millimetre, in a column's array of sizes.
constexpr size_t TailleImp = size_t(TypeGenreResolution::TailleImp);
// Room the wide column of a transfer window leaves for the narrow one and the scroll bar.
constexpr int32_t MargeColonneDroite = 18;
constexpr int32_t MargeTexte = 2;

// Cursor n of the sort panel moved: bit 1 << n.
constexpr uint8_t BitTri1 = 1u << 1;
constexpr uint8_t BitTri2 = 1u << 2;

template <typename TNoms>
int32_t ChercherNom(const TNoms& ANoms, const QString& ANom)
{
    // Returns the position from 0, ignoring case, or -1 when the name is unknown. That position is
    // the number by which FTris designates a column.
    for (size_t i = 0; i < ANoms.size(); ++i)
        if (ANom.compare(QLatin1StringView(ANoms[i]), Qt::CaseInsensitive) == 0)
            return int32_t(i);
    return -1;
}

bool EstListeCours(L AListe)
{
    return AListe == L::ListeImpressionCours || AListe == L::ListeImpressionCoursPourAbsences;
}

// The column that replaces a hidden sort column, for the kinds that sort.
struct TRepliTri
{
    // Tri1 is a column's position from 0 in its kind, the same numbering as in NumeroColonneTri.
    L Liste;
    int32_t Tri1;
};
// The course and student lists are not here: they have two sorts, and the replacement of one
// depends on the other, so ReinitialiserTriColonneCachee handles them separately.
constexpr TRepliTri ReplisTri1[] = {
    {L::ListeImpressionMatiere, 3},           {L::ListeImpressionProf, 3},
    {L::ListeImpressionClasse, 2},            {L::ListeImpressionGroupe, 2},
    {L::ListeImpressionSalle, 2},             {L::ListeImpressionDemandeReservation, 2},
    {L::ListeImpressionSuiviDeDemandes, 1},   {L::ListeImpressionAbsenceEleve, 1},
};

constexpr int32_t ColCoursMatiere = int32_t(TypeColonneCours::ColCoursMatiere);
constexpr int32_t ColCoursProf = int32_t(TypeColonneCours::ColCoursProf);
// The student list: ColEleveNom, ColElevePrenom, ColEleveClasse.
constexpr int32_t ColEleveNom = 1;
constexpr int32_t ColElevePrenom = 2;
constexpr int32_t ColEleveClasse = 5;

bool EstColonneVisibilite(const QString& ANom)
{
    static const char* const Noms[] = {"ColMatiereVisible", "ColProfVisible",   "ColClasseVisible",
                                       "ColEleveVisible",   "ColGroupeVisible", "ColSalleVisible",
                                       "ColModuleVisible",  "ColCursusVisible"};
    for (const char* n : Noms)
        if (ANom == QLatin1StringView(n))
            return true;
    return false;
}

} // namespace

// The catalogue and the sorts are held by reference and must outlive the manager. Either control
// may be null, and the work on it is then skipped. Nothing is read or built here.
TGestionnaireColonnes::TGestionnaireColonnes(TCatalogueColonnes& ACatalogue, TTrisImpression& ATris,
                                             TSXSkinTransfert* AOzmSelection, TSXSkinListeParametrable* AListe,
                                             TypeEnumereListe AListeEnumere)
    : FCatalogue(ACatalogue), FTris(ATris), FOzmSelection(AOzmSelection), FListe(AListe), FListeEnumere(AListeEnumere)
{
}

TGestionnaireColonnes::~TGestionnaireColonnes()
{
    // The controls are not owned: the pointers are dropped and nothing is deleted.
    FOzmSelection = nullptr;
    FListe = nullptr;
}

void TGestionnaireColonnes::Initialiser()
{
    for (uint32_t n : TInfosColonneImp::ListeParRang(FCatalogue, FListeEnumere)) {
        // Comes before the read, so that whatever this step writes to the record is seen below and
        // not overwritten by an older copy.
        InitialiserColonne(n);
        TypeInfosColonne infos;
        if (!Lire(n, infos))
            continue;
        // The answer of ColonneAutorisee is stored in the record, where later steps and the
        // default ColonneAutorisee find it.
        if (ColonneAutorisee(infos))
            infos.Attributs.Inclure(A::ColAutorise);
        else
            infos.Attributs.Exclure(A::ColAutorise);
        Ecrire(n, infos);
    }
}

bool TGestionnaireColonnes::ColonneAutorisee(const TypeInfosColonne& AInfosColonne)
{
    // By default the stored attribute is the answer, so Initialiser then leaves it as it was.
    return AInfosColonne.Attributs.Contient(A::ColAutorise);
}

bool TGestionnaireColonnes::ColonneObligatoire(const TypeInfosColonne&)
{
    // By default no column is compulsory, and each one may be taken off the print.
    return false;
}

void TGestionnaireColonnes::InitialiserColonne(uint32_t) {}

bool TGestionnaireColonnes::Lire(uint32_t ANumero, TypeInfosColonne& AInfos) const
{
    // False when the record cannot be read; the callers then pass over that column.
    return TInfosColonneImp::Get(FCatalogue, ANumero, AInfos);
}

void TGestionnaireColonnes::Ecrire(uint32_t ANumero, const TypeInfosColonne& AInfos)
{
    (void)FCatalogue.Table().ModifierArticle(ANumero, AInfos);
}

TSXSkinListe* TGestionnaireColonnes::SkinListe() const
{
    return FListe ? FListe->SkinListe() : nullptr;
}

void TGestionnaireColonnes::SuivreListeEcran(const TColonnesListeEcran& AEcran)
{
    // The memory of an earlier call goes first: columns hidden then and not restored since can no
    // longer be brought back by RetablirColonnesCacheesParLaListe.
    FCacheesParLaListe.clear();
    // The columns both have that the print may print, in its rank order, and the ranks they hold;
    // the others keep theirs.
    std::vector<TypeInfosColonne> communes;
    // These three arrays go together: position i gives a column's record, its number in the
    // catalogue and the rank it held. Since the loop follows the rank order, the ranks collected
    // are already sorted.
    std::vector<uint32_t> numeros;
    std::vector<uint32_t> rangs;
    for (uint32_t n : TInfosColonneImp::ListeParRang(FCatalogue, FListeEnumere)) {
        TypeInfosColonne infos;
        TypeInfosColonne ecran;
        if (!Lire(n, infos) || !ColonneAutorisee(infos)
            || !TInfosColonneImp::GetByNom(FCatalogue, AEcran.Liste, infos.NomColonne, ecran))
            continue;
        communes.push_back(infos);
        numeros.push_back(n);
        rangs.push_back(infos.Rang);
    }
    // Their new order: the shown ones in the list's order, then the hidden ones as they stood.
    std::vector<size_t> ordre;
    // Marks the columns already placed, so a name repeated in Montrees places its column once and
    // a name the print does not know is ignored.
    std::vector<bool> montree(communes.size(), false);
    for (const QString& nom : AEcran.Montrees)
        for (size_t i = 0; i < communes.size(); ++i)
            if (!montree[i] && communes[i].NomColonne == nom) {
                montree[i] = true;
                ordre.push_back(i);
                break;
            }
    // Columns the screen does not show go last but are not lost: each keeps a rank and its order
    // relative to the other hidden ones.
    for (size_t i = 0; i < communes.size(); ++i)
        if (!montree[i])
            ordre.push_back(i);
    for (size_t k = 0; k < ordre.size(); ++k) {
        TypeInfosColonne infos = communes[ordre[k]];
        // The same ranks are dealt out again in the new order, so columns outside the exchange do
        // not move. If A, B and C hold 0, 2 and 3 and the screen shows C then A, then C takes 0, A
        // takes 2 and B takes 3, while a print-only column at rank 1 stays there.
        infos.Rang = rangs[k];
        // Noted before the attribute changes: this tells a column hidden just now from one that
        // was already off the print, whose sort need not be touched.
        const bool imprimee = infos.Attributs.Contient(A::ColVisible);
        // The screen can take a column off the print but not add one: a column shown on screen and
        // not printed stays unprinted. A compulsory column stays printed.
        if (imprimee && !montree[ordre[k]] && !ColonneObligatoire(infos)) {
            infos.Attributs.Exclure(A::ColVisible);
            FCacheesParLaListe.push_back(numeros[ordre[k]]);
        }
        Ecrire(numeros[ordre[k]], infos);
        // As when the user takes it off: a sort on it goes back to the kind's fallback.
        if (imprimee && !infos.Attributs.Contient(A::ColVisible))
            ReinitialiserTriColonneCachee(infos.NomColonne);
    }
}

void TGestionnaireColonnes::RetablirColonnesCacheesParLaListe()
{
    for (uint32_t n : FCacheesParLaListe) {
        TypeInfosColonne infos;
        // A column the user has put back in the meantime needs nothing. Visibility alone is
        // restored; the ranks given by SuivreListeEcran remain.
        if (!Lire(n, infos) || infos.Attributs.Contient(A::ColVisible))
            continue;
        infos.Attributs.Inclure(A::ColVisible);
        Ecrire(n, infos);
    }
    FCacheesParLaListe.clear();
}

// ---- Building the controls ----

void TGestionnaireColonnes::DefinirContenuColonnes(TInfoColonneCallbacks::TOzMDrawCellProc AProcedureDrawCellTitre)
{
    // Placing the sort cursors during the building may look like a move by the user; with this
    // mark set, TrierColonnes returns at once and leaves the print sort alone.
    const TChangementInterne interne(FChangementInterne);
    TSXSkinListe* liste = SkinListe();
    TOzMStringList* interieure = liste ? liste->Liste() : nullptr;
    if (liste) {
        // The list is hidden while its columns are removed and recreated, and shown again once
        // they are complete.
        liste->hide();
        interieure->SupprimerColonnes();
    }
    // The transfer windows need their columns and empty lists before the loop below adds elements
    // to them.
    if (FOzmSelection)
        DefinirColonnesTransfert();

    for (uint32_t n : TInfosColonneImp::ListeParRang(FCatalogue, FListeEnumere)) {
        TypeInfosColonne infos;
        if (!Lire(n, infos))
            continue;
        const bool autorisee = ColonneAutorisee(infos);
        const bool visible = infos.Attributs.Contient(A::ColVisible);
        // A column that is not allowed does not appear in the transfer control at all. The list
        // still creates it, but hidden, so it keeps its place in the order.
        if (autorisee && FOzmSelection)
            FOzmSelection->AjouterElement(n, visible ? TypeListeSelection::Destination : TypeListeSelection::Origine,
                                          false);
        if (!liste)
            continue;
        // The list receives the stored tenths beside the pixel width. Rounded pixels converted
        // back could give another value, and ActualiserStructureInfosColonnes would then save a
        // width the user did not choose.
        const int32_t dixiemes = int32_t(infos.Taille[TailleImp]);
        auto c = interieure->CreerColonne(infos.NomColonne, FListe->LargeurDiziemeMMEnLargeurColonne(dixiemes) - 1,
                                          dixiemes);
        c->ProcedureDrawCell = FListe->ProcedureAffichageTaille();
        c->ProcedureEdition = FListe->ProcedureEditionTaille();
        c->ProcedureDrawCellTitre = AProcedureDrawCellTitre;
        // The columns come in their saved rank order, each after the one before, whether the
        // saved ranks count from 0 (the catalogue's own) or from 1 (those the panel writes back).
        liste->AjouterColonne(std::move(c));
        interieure->AutoriserColonneParNom(infos.NomColonne, autorisee);
        interieure->AfficherColonneParNom(infos.NomColonne, autorisee && visible);
    }

    if (liste) {
        // Comes after the loop because the cursors designate columns by name, and those columns
        // must exist first.
        if (liste->NombreTris() > 0)
            InitialiserTriListe();
        liste->show();
        FListe->AjusterLargeurPanelZoneImprimee();
    }
    if (FOzmSelection) {
        FOzmSelection->Actualiser();
        DimensionnerColonnesTransfert();
    }
}

void TGestionnaireColonnes::DefinirColonnesTransfert()
{
    FOzmSelection->InitialiserObjet();
    const auto definir = [this](TSXSkinListe* AFenetre, bool AOrigine) {
        // The four names differ between the two windows and are only identifiers; the text on
        // display comes from the drawing procedures.
        const QString noms[2] = {AOrigine ? QStringLiteral("1") : QStringLiteral("3"),
                                 AOrigine ? QStringLiteral("2") : QStringLiteral("4")};
        const int32_t largeurs[2] = {FTailleColonneGaucheOZMSelection, TailleColonneDroiteDefaut};
        for (int i = 0; i < 2; ++i) {
            const bool court = i == 0;
            auto c = AFenetre->Liste()->CreerColonne(noms[i], largeurs[i]);
            // The procedure keeps a pointer to this manager and reads the selection when it draws,
            // so the manager must live as long as these columns can be painted.
            c->ProcedureDrawCell = [this, AOrigine, court](TOzMStringList* AListe, int32_t, int32_t ARow, QRect& ARect,
                                                           TListOzMDrawState) {
                DessinerCelluleTransfert(AListe, AOrigine, court, ARow, ARect);
            };
            // The title spans both columns: the narrow one draws it over their joined width.
            c->ProcedureDrawCellTitre = [AOrigine, court](TOzMStringList* AListe, int32_t, int32_t, QRect& ARect,
                                                          TListOzMDrawState) {
                if (!court)
                    return;
                QPainter& p = AListe->Canevas()->Peintre();
                QFont police = p.font();
                police.setBold(true);
                p.setFont(police);
                p.setPen(Qt::black);
                const QRect zone(ARect.left(), ARect.top(), AListe->viewport()->width(), ARect.height());
                p.drawText(zone, Qt::AlignCenter | Qt::TextWordWrap,
                           AOrigine ? TxtOuDefaut(u"SupConstDisponibles1", QStringLiteral("Disponibles"))
                                    : TxtOuDefaut(u"EcrPrLstImprimees", QStringLiteral("Imprimées")));
            };
            AFenetre->AjouterColonne(std::move(c));
        }
    };
    definir(FOzmSelection->FenetreOrigine(), true);
    definir(FOzmSelection->FenetreDestination(), false);
    // Both sides start empty; DefinirContenuColonnes fills them from the records just after.
    FOzmSelection->EnsembleOrigine.Vider();
    FOzmSelection->ListeDeDestination.Vider();
}

void TGestionnaireColonnes::DimensionnerColonnesTransfert()
{
    for (TSXSkinListe* fenetre : {FOzmSelection->FenetreOrigine(), FOzmSelection->FenetreDestination()}) {
        TOzMStringList* l = fenetre->Liste();
        // Without its two columns the window has nothing to resize, and the numbers 1 and 2 below
        // would designate no column.
        if (l->TotalColCount() < 2)
            continue;
        l->ModifierLargeurColonne(1, FTailleColonneGaucheOZMSelection);
        // The second column takes what is left: in a window 300 wide with a first column of 60, it
        // gets 300 - 60 - 18 = 222. A window too narrow still gives 1, not a negative width.
        l->ModifierLargeurColonne(2, std::max(1, fenetre->width() - FTailleColonneGaucheOZMSelection - MargeColonneDroite));
    }
}

void TGestionnaireColonnes::DessinerCelluleTransfert(TOzMStringList* AListe, bool AOrigine, bool ALibelleCourt,
                                                     int32_t ARow, QRect& ARect)
{
    const int32_t nombre = AOrigine ? FOzmSelection->EnsembleOrigine.Count() : FOzmSelection->ListeDeDestination.Count();
    // Rows count from 1 and the lists from 0, hence the ARow - 1 below. Rows beyond the last
    // element stay blank.
    if (ARow < 1 || ARow > nombre)
        return;
    const uint32_t numero = AOrigine ? FOzmSelection->EnsembleOrigine[ARow - 1]
                                     : FOzmSelection->ListeDeDestination[ARow - 1];
    TypeInfosColonne infos;
    if (!Lire(numero, infos))
        return;
    QPainter& p = AListe->Canevas()->Peintre();
    QFont police = p.font();
    police.setBold(false);
    p.setFont(police);
    // Red marks the compulsory columns, on the printed side only.
    p.setPen(!AOrigine && ColonneObligatoire(infos) ? Qt::red : Qt::black);
    const QString texte = ALibelleCourt ? infos.LibelleCourt : infos.LibelleLong;
    if (ALibelleCourt && EstColonneVisibilite(infos.NomColonne)) {
        // The visibility columns are told by an eye rather than a word.
        const int32_t cote = ARect.height();
        // The image is drawn in a square as high as the row; when there is none, the cell stays
        // empty and the text is not drawn in its place.
        const QImage& oeil = DonnerImageDepuisCache(QStringLiteral("Oeil"));
        if (!oeil.isNull())
            p.drawImage(QRect(ARect.left() + 5, ARect.top(), cote, cote), oeil);
        return;
    }
    p.drawText(ARect.adjusted(MargeTexte, 0, -MargeTexte, 0), Qt::AlignVCenter | Qt::AlignLeft, texte);
}

// ---- Sort cursors ----

int32_t TGestionnaireColonnes::NumeroColonneTri(TypeEnumereListe AListe, const QString& ANomColonne)
{
    // The courses and the student absences have their own tables of names; other kinds look in
    // their set of columns. The result counts from 0, and -1 means that the kind does not have the
    // column.
    if (EstListeCours(AListe))
        return ChercherNom(TColonnesCours::Noms, ANomColonne);
    if (AListe == L::ListeImpressionAbsenceEleve)
        return ChercherNom(TColonnesAbsenceEleve::Noms, ANomColonne);
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    if (!jeu)
        return -1;
    for (size_t i = 0; i < jeu->Colonnes.size(); ++i)
        if (ANomColonne.compare(QLatin1StringView(jeu->Colonnes[i].Nom), Qt::CaseInsensitive) == 0)
            return int32_t(i);
    return -1;
}

QString TGestionnaireColonnes::NomColonneTri(TypeEnumereListe AListe, int32_t ANumero)
{
    // The reverse of NumeroColonneTri. A number below 0 or past the last column gives an empty
    // name, which ReinitialiserTriColonneCachee relies on to tell that there is no match.
    if (ANumero < 0)
        return {};
    if (EstListeCours(AListe))
        return ANumero < TColonnesCours::Nombre ? QString(QLatin1StringView(TColonnesCours::Noms[size_t(ANumero)]))
                                                : QString();
    if (AListe == L::ListeImpressionAbsenceEleve)
        return ANumero < TColonnesAbsenceEleve::Nombre
                   ? QString(QLatin1StringView(TColonnesAbsenceEleve::Noms[size_t(ANumero)]))
                   : QString();
    const TypeJeuColonnes* jeu = JeuColonnesDeListe(AListe);
    if (!jeu || size_t(ANumero) >= jeu->Colonnes.size())
        return {};
    return QLatin1StringView(jeu->Colonnes[size_t(ANumero)].Nom);
}

void TGestionnaireColonnes::InitialiserTriListe()
{
    TSXSkinListe* liste = SkinListe();
    if (!liste)
        return;
    liste->DefinirLibelleTri(1, TxtOuDefaut(u"SupConstTri1", QStringLiteral("Tri 1")));
    // The second label is set only for a list with exactly two cursors.
    if (liste->NombreTris() == 2)
        liste->DefinirLibelleTri(2, TxtOuDefaut(u"SupConstTri2", QStringLiteral("Tri 2")));
    if (!TTrisImpression::AvecTri1(FListeEnumere))
        return;
    const TTriColonnesImpression& tri = FTris[FListeEnumere];
    liste->DefinirColonneTri(1, NomColonneTri(FListeEnumere, tri.Tri1));
    // The second cursor is placed for the course kinds, and for the students only when their list
    // really has two cursors.
    if (EstListeCours(FListeEnumere) || (FListeEnumere == L::ListeImpressionEleve && liste->NombreTris() == 2))
        liste->DefinirColonneTri(2, NomColonneTri(FListeEnumere, tri.Tri2));
}

void TGestionnaireColonnes::TrierColonnes(uint8_t ATrisChanges)
{
    // The cursors follow the manager's own changes (a column hidden under a cursor): only the
    // user's moves change the print sort.
    TSXSkinListe* liste = SkinListe();
    if (FChangementInterne || !liste || !TTrisImpression::AvecTri1(FListeEnumere))
        return;
    TTriColonnesImpression& tri = FTris[FListeEnumere];
    // Both bits may be set in one call: a value of 6 means that cursors 1 and 2 have moved.
    const bool tri1 = (ATrisChanges & BitTri1) != 0;
    const bool tri2 = (ATrisChanges & BitTri2) != 0 && TTrisImpression::AvecTri2(FListeEnumere);
    if (tri1)
        if (const int32_t n = NumeroColonneTri(FListeEnumere, liste->NomColonneTri(1)); n >= 0)
            tri.Tri1 = n;
    if (tri2)
        if (const int32_t n = NumeroColonneTri(FListeEnumere, liste->NomColonneTri(2)); n >= 0)
            tri.Tri2 = n;
    switch (FListeEnumere) {
    case L::ListeImpressionMatiere:
    case L::ListeImpressionProf:
    case L::ListeImpressionGroupe:
    case L::ListeImpressionClasse:
    case L::ListeImpressionSalle:
    case L::ListeImpressionDemandeReservation:
        // Kinds with a single sort just note that it changed.
        if (tri1)
            tri.TriChange = 1;
        break;
    case L::ListeImpressionCours:
    case L::ListeImpressionCoursPourAbsences:
        // The value tells which sorts changed: 2 for the first, 4 for the second, 6 for both. It
        // is recorded under the ordinary course list for both course kinds, whereas the column
        // numbers above go to the current kind.
        if (tri1 || tri2)
            FTris[L::ListeImpressionCours].TriChange = uint8_t((tri1 ? 2 : 0) + (tri2 ? 4 : 0));
        break;
    default:
        break;
    }
}

void TGestionnaireColonnes::ReinitialiserTriColonneCachee(const QString& ANomColonne)
{
    const auto est = [&ANomColonne](L AListe, int32_t ANumero) {
        // An out-of-range number gives an empty name, which must not count as a match with the
        // hidden column.
        const QString nom = NomColonneTri(AListe, ANumero);
        return !nom.isEmpty() && nom.compare(ANomColonne, Qt::CaseInsensitive) == 0;
    };
    TSXSkinListe* liste = SkinListe();
    const auto montrer = [this, liste](L AListe, int ACurseur, int32_t ANumero) {
        // The stored sort may belong to a kind that is not on display; the cursor moves only when
        // the list shows that kind and has that cursor.
        if (liste && AListe == FListeEnumere && ACurseur <= liste->NombreTris())
            liste->DefinirColonneTri(ACurseur, NomColonneTri(AListe, ANumero));
    };

    // The sorts of all the kinds in the table are compared by name, not just those of the current
    // kind, so a column name shared by several kinds resets each sort that uses it.
    for (const TRepliTri& r : ReplisTri1) {
        TTriColonnesImpression& tri = FTris[r.Liste];
        if (est(r.Liste, tri.Tri1)) {
            tri.Tri1 = r.Tri1;
            montrer(r.Liste, 1, tri.Tri1);
        }
    }
    // Only the course list's sorts are compared for course columns, never those of the course
    // list for absences.
    {
        TTriColonnesImpression& tri = FTris[L::ListeImpressionCours];
        if (est(L::ListeImpressionCours, tri.Tri1)) {
            // The replacement depends on the other sort, so that the two do not end on the same
            // column: with Tri2 on ColCoursProf, Tri1 takes ColCoursMatiere.
            tri.Tri1 = tri.Tri2 == ColCoursProf ? ColCoursMatiere : ColCoursProf;
            montrer(L::ListeImpressionCours, 1, tri.Tri1);
        }
        // Tested after Tri1 has settled, so it sees the new value. If both sorts were on the same
        // hidden room column, for instance, Tri1 goes to ColCoursProf and Tri2 then to
        // ColCoursMatiere.
        if (est(L::ListeImpressionCours, tri.Tri2)) {
            tri.Tri2 = tri.Tri1 == ColCoursProf ? ColCoursMatiere : ColCoursProf;
            montrer(L::ListeImpressionCours, 2, tri.Tri2);
        }
    }
    {
        TTriColonnesImpression& tri = FTris[L::ListeImpressionEleve];
        if (est(L::ListeImpressionEleve, tri.Tri1)) {
            tri.Tri1 = tri.Tri2 == ColElevePrenom ? ColEleveClasse : ColEleveNom;
            montrer(L::ListeImpressionEleve, 1, tri.Tri1);
        }
        if (est(L::ListeImpressionEleve, tri.Tri2)) {
            // Here too the second sort avoids the first: the class when Tri1 is the name,
            // otherwise the name.
            tri.Tri2 = tri.Tri1 == ColEleveNom ? ColEleveClasse : ColEleveNom;
            montrer(L::ListeImpressionEleve, 2, tri.Tri2);
        }
    }
}

// ---- The transfer control ----

void TGestionnaireColonnes::ActualiserSelectionColonnes()
{
    // Both sides are emptied and refilled from the records in rank order, so what the control
    // showed before is lost unless it was written to the catalogue first.
    if (FOzmSelection) {
        FOzmSelection->EnsembleOrigine.Vider();
        FOzmSelection->ListeDeDestination.Vider();
        for (uint32_t n : TInfosColonneImp::ListeParRang(FCatalogue, FListeEnumere)) {
            TypeInfosColonne infos;
            if (!Lire(n, infos) || !ColonneAutorisee(infos))
                continue;
            FOzmSelection->AjouterElement(n,
                                          infos.Attributs.Contient(A::ColVisible) ? TypeListeSelection::Destination
                                                                                  : TypeListeSelection::Origine,
                                          false);
        }
        FOzmSelection->Actualiser();
    }
    if (FListe)
        FListe->AjusterLargeurPanelZoneImprimee();
}

void TGestionnaireColonnes::ActualiserStructureInfosColonnes()
{
    TSXSkinListe* liste = SkinListe();
    if (!liste)
        return;
    TOzMStringList* l = liste->Liste();
    // Goes through the hidden columns too, in the order on display, so the saved ranks are 1, 2, 3
    // and so on without a gap between the columns found in the catalogue.
    for (int32_t p = 1; p <= l->TotalColCount(); ++p) {
        const int32_t numero = l->NumeroColonneOrdre(p);
        TypeInfosColonne infos;
        uint32_t article = 0;
        if (!TInfosColonneImp::GetByNom(FCatalogue, FListeEnumere, l->NomColonne(numero), infos, article))
            continue;
        infos.Rang = uint32_t(p);
        // A negative width becomes 0, since the conversion to an unsigned integer would turn it
        // into a huge one.
        infos.Taille[TailleImp] = uint32_t(std::max(0, l->LargeurMMColonne(numero)));
        Ecrire(article, infos);
    }
}

void TGestionnaireColonnes::SelectionColonnesChange()
{
    if (!FOzmSelection)
        return;
    // A print without columns is refused. Nothing has been written yet, so refilling the control
    // from the records brings back the former selection; the message is shown only if a handler is
    // set.
    if (FOzmSelection->ListeDeDestination.EstVide()) {
        if (SurInformation)
            SurInformation(TxtOuDefaut(u"SupImpContenuSelectionOperationImpossible",
                                       QStringLiteral("Opération impossible")),
                           TxtOuDefaut(u"SupImpContenuSelectionColonneObligatoire",
                                       QStringLiteral("Au moins une colonne doit être imprimée.")));
        ActualiserSelectionColonnes();
        return;
    }
    // Hiding a column may move a sort cursor to its fallback; the mark keeps TrierColonnes from
    // recording that as the user's choice.
    const TChangementInterne interne(FChangementInterne);
    TSXSkinListe* liste = SkinListe();
    TOzMStringList* l = liste ? liste->Liste() : nullptr;
    if (liste)
        liste->hide();
    for (uint32_t n : FOzmSelection->EnsembleOrigine.CopierVersTableau()) {
        TypeInfosColonne infos;
        if (!Lire(n, infos))
            continue;
        infos.Attributs.Exclure(A::ColVisible);
        Ecrire(n, infos);
        // A sort column no longer printed gives way to the kind's fallback.
        ReinitialiserTriColonneCachee(infos.NomColonne);
        if (l)
            l->AfficherColonneParNom(infos.NomColonne, false);
    }
    for (int32_t i = 0; i < FOzmSelection->ListeDeDestination.Count(); ++i) {
        const uint32_t n = FOzmSelection->ListeDeDestination[i];
        TypeInfosColonne infos;
        if (!Lire(n, infos))
            continue;
        // The attribute is written before the list is touched, so the records already hold the new
        // selection when the control is refilled at the end.
        infos.Attributs.Inclure(A::ColVisible);
        Ecrire(n, infos);
        if (l) {
            l->AfficherColonneParNom(infos.NomColonne, true);
            // A column shown again goes to the place its rank gives among all the columns of the
            // kind, hidden ones included, since the list holds those as well.
            l->DeplacerColonneParNom(infos.NomColonne,
                                     std::clamp(PlaceParRang(FCatalogue, FListeEnumere, n), 1, l->TotalColCount()));
        }
    }
    if (liste)
        liste->show();
    // Refilling from the records shows the printed side in rank order, wherever the control had
    // put the new elements.
    ActualiserSelectionColonnes();
}

uint32_t TGestionnaireColonnes::RangDe(uint32_t ANumero) const
{
    TypeInfosColonne infos;
    // An unreadable record counts as rank 0, which a real column may also hold.
    return Lire(ANumero, infos) ? infos.Rang : 0;
}

void TGestionnaireColonnes::DonnerRang(uint32_t ANumero, uint32_t ARang)
{
    TypeInfosColonne infos;
    if (!Lire(ANumero, infos))
        return;
    infos.Rang = ARang;
    Ecrire(ANumero, infos);
}

void TGestionnaireColonnes::SelectionClickBoutonBas(uint32_t ANouvelElementInf, uint32_t ANouvelElementSup)
{
    const uint32_t rangInf = RangDe(ANouvelElementInf);
    const uint32_t rangSup = RangDe(ANouvelElementSup);
    // In the ordinary case two columns exchange their ranks and no other record changes: 4 and 7
    // become 7 and 4.
    if (rangInf < rangSup) {
        DonnerRang(ANouvelElementInf, rangSup);
        DonnerRang(ANouvelElementSup, rangInf);
        return;
    }
    // Equal (or crossed) ranks: the moved column goes just after the other, and the rest of the
    // printed side after it, so that the order shown is the order stored.
    if (!FOzmSelection)
        return;
    const ListeCardinal& imprimees = FOzmSelection->ListeDeDestination;
    const int32_t debut = imprimees.IndiceDe(ANouvelElementSup);
    // When the element is not on the printed side there is no run of columns to renumber, and the
    // ranks stay as they are.
    if (debut < 0)
        return;
    DonnerRang(ANouvelElementSup, rangInf + 1);
    uint32_t precedent = rangInf + 1;
    for (int32_t i = debut + 1; i < imprimees.Count(); ++i) {
        const uint32_t rang = std::max(RangDe(imprimees[i]) + 1, precedent + 1);
        DonnerRang(imprimees[i], rang);
        precedent = rang;
    }
}

void TGestionnaireColonnes::SelectionClickBoutonHaut(uint32_t ANouvelElementInf, uint32_t ANouvelElementSup)
{
    const uint32_t rangInf = RangDe(ANouvelElementInf);
    const uint32_t rangSup = RangDe(ANouvelElementSup);
    // The same exchange as for the down button, with the test reversed; strictly different ranks
    // are needed, since swapping equal ones would change nothing.
    if (rangSup < rangInf) {
        DonnerRang(ANouvelElementInf, rangSup);
        DonnerRang(ANouvelElementSup, rangInf);
        return;
    }
    if (!FOzmSelection)
        return;
    const ListeCardinal& imprimees = FOzmSelection->ListeDeDestination;
    const int32_t debut = imprimees.IndiceDe(ANouvelElementSup);
    if (debut < 0)
        return;
    // Ranks that are equal or already in order: the columns from ANouvelElementSup on are pushed
    // after ANouvelElementInf. Each rises by at least one and passes the one before it. With
    // rangInf at 3 and following ranks 3, 3 and 5, they become 4, 5 and 6.
    uint32_t precedent = rangInf;
    for (int32_t i = debut; i < imprimees.Count(); ++i) {
        const uint32_t rang = std::max(RangDe(imprimees[i]) + 1, precedent + 1);
        DonnerRang(imprimees[i], rang);
        precedent = rang;
    }
}

bool TGestionnaireColonnes::SelectionSurAutoriserBoutonBas()
{
    if (!FOzmSelection)
        return false;
    TSXSkinListe* fenetre = FOzmSelection->FenetreDestination();
    const ListeCardinal& imprimees = FOzmSelection->ListeDeDestination;
    if (fenetre->NombreLignesSelectionnees() < 1)
        return false;
    // Only the first selected row counts. It is numbered from 1, and the test below rejects a row
    // that the printed list does not have.
    const int32_t r = int32_t(fenetre->LigneSelectionnee(1));
    if (r < 1 || r > imprimees.Count())
        return false;
    TypeInfosColonne infos;
    // A column whose record cannot be read, or that lacks ColSupprimable, may not be moved down.
    return Lire(imprimees[r - 1], infos) && infos.Attributs.Contient(A::ColSupprimable);
}

bool TGestionnaireColonnes::SelectionSurAutoriserBoutonHaut()
{
    if (!FOzmSelection)
        return false;
    TSXSkinListe* fenetre = FOzmSelection->FenetreDestination();
    const ListeCardinal& imprimees = FOzmSelection->ListeDeDestination;
    if (fenetre->NombreLignesSelectionnees() < 1)
        return false;
    const int32_t r = int32_t(fenetre->LigneSelectionnee(1));
    // The first row has nothing above it; excluding it also keeps the index r - 2 below from going
    // under 0.
    if (r <= 1 || r > imprimees.Count())
        return false;
    TypeInfosColonne infos, dessus;
    // The column and the one above would exchange places, so both must carry ColSupprimable: a
    // column without it cannot be displaced by a neighbour moving up.
    return Lire(imprimees[r - 1], infos) && Lire(imprimees[r - 2], dessus)
           && infos.Attributs.Contient(A::ColSupprimable) && dessus.Attributs.Contient(A::ColSupprimable);
}

bool TGestionnaireColonnes::SelectionColonnesSurRequetePassage(uint32_t AElement)
{
    TypeInfosColonne infos;
    // An unknown column may not pass in either direction.
    if (!Lire(AElement, infos))
        return false;
    // The control asks both ways: a compulsory column not printed yet may always be printed.
    if (FOzmSelection && FOzmSelection->EnsembleOrigine.Contient(AElement))
        return true;
    // From here the column is leaving the printed side, or there is no control to ask: only a
    // compulsory one is held back.
    return !ColonneObligatoire(infos);
}

} // namespace orv
