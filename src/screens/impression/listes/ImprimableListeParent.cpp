/*
 * Gathers the parents to print and lays them out as a framed table under repeated column titles.
 * LignesParentsAImprimer builds the rows in advance, and DebuterImpression wraps them in a
 * TListeParent whose vertical position tells which parent is current. DefinirColonnesListe gives
 * each column its TypeColonneParents value as identifier, and the title and row painters read it
 * back to find names and texts. Cells show the gathered row, while the base is consulted only to
 * see whether the parent still exists.
 */
#include "screens/impression/listes/ImprimableListeParent.h"

#include "controls/socle/Canevas.h"
#include "screens/impression/listes/OptionsListeParent.h"

#include "presentation/colonnes/CatalogueColonnes.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/panneauliste/SXSkinListeParametrable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/listes/personnes/AffichageListeParents.h"
#include "screens/listes/personnes/ContexteListesPersonnes.h"
#include "timetable/base/BaseXiOV.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>
#include <utility>

namespace orv {

namespace {

using ColPar = TypeColonneParents;

const QString KCoupureParent = QStringLiteral(".");
constexpr TColor KFondTitreParent = 0x00C0C0C0;

// The columns whose text the paper sets itself rather than the list's; none for the others.
std::optional<QString> TexteDuPapierParent(ColPar AColonne, const TypeAffichageListeParents& L)
{
    // The calling code as stored, without the "+" the list puts before it.
    if (AColonne == ColPar::ColParentsTelPortIndicatif)
        return L.Parent.TelephonePortable.Indicatif;
    // No value means that the list's own text applies. An empty calling code is still a value, so
    // its cell prints empty instead of falling back on the list's text.
    return std::nullopt;
}

// DT_LEFT is zero and cannot be tested as a bit, so left is what remains when neither other flag
// is set. Centring wins if both are. Vertical flags such as DT_VCENTER have no effect here.
TAlignment AlignementDuFormat(uint32_t AFormat)
{
    if (AFormat & DT_CENTER)
        return taCenter;
    return AFormat & DT_RIGHT ? taRightJustify : taLeftJustify;
}

} // namespace

TypeColonneParents ColonneParentDeNom(const QString& ANom)
{
    // The search starts at 1, so the entry at index 0 is never matched, and an unknown name gives
    // ColParentsBidon.
    for (int32_t c = 1; c < TColonnesParents::Nombre; ++c)
        if (ANom == QLatin1String(TColonnesParents::Noms[size_t(c)]))
            return TypeColonneParents(c);
    return TypeColonneParents::ColParentsBidon;
}

// The result is a list of copies, independent of the table, which is gone once the function
// returns. It may be empty, for instance when no selected parent has a row in the table.
std::vector<TypeAffichageListeParents> LignesParentsAImprimer(const TContexteListesPersonnes& AContexte,
                                                              TypeColonneParents ATri1, TypeColonneParents ATri2,
                                                              const TEnsembleColonnesLignes& AImprimees,
                                                              const std::vector<uint32_t>& ASelection,
                                                              TypeChoixDonneesImp AChoix)
{
    TEnsembleColonnesLignes visibles = AImprimees;
    // The two sort columns are added to a copy of the set, so the table knows of them even when
    // they are not printed, and the caller's set does not change.
    visibles.Inclure(int32_t(ATri1));
    visibles.Inclure(int32_t(ATri2));
    TAffichageListeParents table(AContexte, ATri1, ATri2, visibles);
    table.Initialiser(AChoix == TypeChoixDonneesImp::impTout);
    std::vector<TypeAffichageListeParents> lignes;
    TypeAffichageListeParents ligne;
    const auto ajouter = [&](uint32_t ARang) {
        // Ranks start at 1. Rank 0, a failed read and a row with number 0 all add nothing, so the
        // result can be shorter than the selection or the table.
        if (ARang != 0 && table.GetElementDeRang(ARang, true, ligne) && ligne.Numero != 0)
            lignes.push_back(ligne);
    };
    if (AChoix == TypeChoixDonneesImp::impSelection) {
        std::unordered_set<uint32_t> vus;
        // A selection keeps its own order rather than the table's, and repeats are dropped: 7, 3,
        // 7 gives parent 7, then parent 3.
        for (uint32_t parent : ASelection)
            if (vus.insert(parent).second)
                ajouter(table.RangDuNumero(parent));
        return lignes;
    }
    const uint32_t n = table.NombreArticlesVisibles();
    lignes.reserve(n);
    for (uint32_t rang = 1; rang <= n; ++rang)
        ajouter(rang);
    return lignes;
}

// The count is read before the rows are moved away, because C++ initialises the base class ahead
// of the members. Taken after the move, the size could no longer be relied on.
TListeParent::TListeParent(std::vector<TypeAffichageListeParents> ALignes)
    : TListe(int32_t(ALignes.size())), FLignes(std::move(ALignes))
{
}

const TypeAffichageListeParents* TListeParent::LigneCourante() const
{
    // A negative position becomes a huge number in this conversion, hence the separate sign test
    // below. The pointer returned leads into FLignes and is valid only as long as the list.
    const auto i = size_t(IndiceParcoursVertical);
    return IndiceParcoursVertical >= 0 && i < FLignes.size() ? &FLignes[i] : nullptr;
}

TImprimableListeParent::TImprimableListeParent(TRapport& ARapport, const TContexteListesPersonnes& AContexte,
                                               const TCatalogueColonnes& ACatalogue,
                                               const TSXSkinListeParametrable& AColonnes)
    : TImprimableListe(ARapport, FairePossede<TOptionsListeParent>()), FContexte(AContexte), FCatalogue(ACatalogue),
      FColonnes(AColonnes)
{
}

TImprimableListeParent::~TImprimableListeParent() = default;

void TImprimableListeParent::DebuterImpression()
{
    // The sources are emptied first so that a second run does not print the previous list again,
    // and filled before the base class starts.
    Sources().Vider();
    // An empty list stays: the report then says there is nothing to print.
    Sources().AjouterListe(FairePossede<TListeParent>(FLignes), false);
    TImprimableListe::DebuterImpression();
}

void TImprimableListeParent::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TListe* liste = GetListeCourante();
    if (!liste)
        return;
    // The widths of the catalogue's printed columns, by name.
    const std::vector<TypeInfosTailleColonneImp> catalogue =
        TInfosColonneImp::InfosColonnesImpression(FCatalogue, TypeEnumereListe::ListeImpressionParents);
    TColonnesImprimableListe& colonnes = liste->Colonnes();
    colonnes.SupprimerColonnes();
    TPoseColonnesImp pose(colonnes);
    // The columns follow the order on screen but take the catalogue's printed widths. The loop
    // ends at the first column that Ajouter refuses, so later ones are not tried, even if
    // narrower.
    for (const TypeInfosTailleColonneImp& c : TaillesDansOrdreAffiche(FColonnes, catalogue))
        if (!pose.Ajouter(int32_t(ColonneParentDeNom(c.NomColonne)), c.TailleEnPixels))
            break;
}

int32_t TImprimableListeParent::HauteurTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // The same measure as ImprimerTitresColonnes moves the line by, whatever the list's length.
    PoliceLigne(ABloc);
    const int32_t ligne = ABloc.HauteurCellule();
    // Half a line of space plus the title line: a cell height of 15 gives 7 + 15 = 22. This has to
    // change together with the two advances in ImprimerTitresColonnes, or the space reserved will
    // differ from the space used.
    return int32_t(std::trunc(ligne * 0.5)) + ligne;
}

void TImprimableListeParent::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    // Leaves half a line above the titles, and must precede the loop because the cells are placed
    // from the current line.
    ABloc.AvancerLigneRef(0.5);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    for (int32_t i : liste->GetIndicesColonnes()) {
        // The loop's i is a column's position in the list; the identifier stored there is the
        // TypeColonneParents value, which indexes the names.
        const int32_t indice = colonnes.GetColonneParNum(i).Identifiant;
        QString libelle;
        TypeInfosColonne infos;
        // The titles of the list on screen, whatever the print list's entries say.
        if (indice > 0 && indice < TColonnesParents::Nombre &&
            TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeAffichageParents,
                                       QLatin1String(TColonnesParents::Noms[size_t(indice)]), infos))
            libelle = infos.LibelleLong;
        // A column without a catalogue entry gets an empty title but keeps its shaded cell.
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ABloc.NumLigneRef(), 1), libelle, KFondTitreParent, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableListeParent::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    // The cast gives null both when there is no current list and when it is of another type, so
    // one test covers the two cases.
    auto* liste = dynamic_cast<TListeParent*>(GetListeCourante());
    if (!liste || liste->EstEpuise())
        return false;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        ImprimerLigneParent(ABloc, *liste);
        // The list moves on only after the row is printed, since LigneCourante reads the current
        // position. When the page is full, the position stays on the first unprinted parent and
        // the next call resumes there.
        liste->Avancer();
    }
    // True means that rows remained on entry, not that the list is finished or that a row was
    // printed.
    return true;
}

void TImprimableListeParent::ImprimerLigneParent(TBlocImpression& ABloc, const TListeParent& AListe)
{
    PoliceLigne(ABloc);
    TCanevasImp& canvas = *ABloc.Canvas();
    canvas.Police.Couleur = clBlack;
    canvas.Police.Style = 0;
    // A parent gone from the base since his row was gathered: its cells empty.
    const TypeAffichageListeParents* parent = AListe.LigneCourante();
    // Read only to learn whether the parent still exists; its content is not used, so changes made
    // since the rows were gathered do not appear.
    TypeResponsable lu;
    if (parent && !FContexte.Base.XiResponsable()->TryGet(parent->Numero, lu))
        parent = nullptr;
    const TColonnesImprimableListe& colonnes = AListe.Colonnes();
    // Taken once for the whole row, so that all its cells sit on the same line; the block advances
    // only after the last cell.
    const int32_t ligne = ABloc.NumLigneRef();
    for (int32_t i : AListe.GetIndicesColonnes()) {
        const auto colonne = ColPar(colonnes.GetColonneParNum(i).Identifiant);
        const TRect cellule = AListe.GetColonneDeLigne(ABloc, i, ligne, 1);
        const QString nom = QLatin1String(TColonnesParents::Noms[size_t(colonne)]);
        QString texte;
        if (parent && colonne != ColPar::ColParentsBidon)
            texte = TexteDuPapierParent(colonne, *parent).value_or(FTextes.Texte(nom, *parent));
        EcrireTexteAvecMarges(canvas, cellule, texte, AlignementDuFormat(FTextes.Format(nom)), taCenter, true,
                              KCoupureParent);
        // The frame is drawn for empty cells too, so a vanished parent leaves an empty framed row
        // instead of a gap.
        ABloc.EncadrerRect(cellule, impTraitCadre);
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv
