#include "screens/impression/listeabsences/ImprimableAbsenceEleve.h"

#include "controls/socle/Skin.h"
#include "presentation/colonnes/CatalogueColonnes.h"
#include "presentation/colonnes/ColonnesAbsenceEleve.h"
#include "screens/impression/listeabsences/MondeImpressionAbsences.h"
#include "printing/blocs/BlocImpression.h"
#include "printing/listes/InfosColonneImp.h"
#include "printing/listesimprimables/ListeImprimable.h"
#include "printing/plateforme/CanevasImp.h"
#include "printing/plateforme/CouleursImpression.h"
#include "screens/impression/ficheliste/PoseColonnesImp.h"

namespace orv {

namespace {

using CA = TypeColonneAbsenceEleve;

const QString KCoupure = QStringLiteral(".");
constexpr TColor KFondTitre = 0x00C0C0C0;

// The hours read better aligned on their units.
TAlignment AlignementColonne(int32_t AColonne)
{
    return AColonne == int32_t(CA::ColAbsenceEleveHCours) || AColonne == int32_t(CA::ColAbsenceEleveHOblig)
               ? taRightJustify
               : taLeftJustify;
}

} // namespace

TImprimableAbsenceEleve::TImprimableAbsenceEleve(TRapport& ARapport, const TCatalogueColonnes& ACatalogue)
    : TImprimableListe(ARapport), FCatalogue(ACatalogue)
{
}

TImprimableAbsenceEleve::~TImprimableAbsenceEleve() = default;

void TImprimableAbsenceEleve::Init(const std::vector<uint32_t>& AListeRessources, ITableImpressionAbsences& ATableAffichage)
{
    FListeRessources = AListeRessources;
    FTableImpression = &ATableAffichage;
}

void TImprimableAbsenceEleve::DebuterImpression()
{
    Sources().Vider();
    // An empty list stays: the page prints its heading and titles.
    Sources().AjouterListe(FairePossede<TListe>(int32_t(FListeRessources.size())), false);
    TImprimableListe::DebuterImpression();
}

void TImprimableAbsenceEleve::DefinirColonnesListe(TBlocImpression& ABloc)
{
    (void)ABloc;
    TColonnesImprimableListe* colonnes = ColonnesCourantesVidees();
    if (!colonnes)
        return;
    TPoseColonnesImp pose(*colonnes);
    for (const TypeInfosTailleColonneImp& c :
         TInfosColonneImp::InfosColonnesImpression(FCatalogue, TypeEnumereListe::ListeImpressionAbsenceEleve))
        if (!pose.Ajouter(int32_t(TColonneAbsenceEleveHelper::ChercherTypeColonne(c.NomColonne)), c.TailleEnPixels))
            break;
}

void TImprimableAbsenceEleve::ImprimerTitresColonnes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    const TListe* liste = GetListeCourante();
    if (!liste)
        return;
    TCanevasImp& canvas = PoliceEnTetes(ABloc);
    const TColonnesImprimableListe& colonnes = liste->Colonnes();
    for (int32_t i : liste->GetIndicesColonnes()) {
        const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
        QString libelle;
        if (identifiant >= 0 && identifiant < TColonnesAbsenceEleve::Nombre) {
            TypeInfosColonne infos;
            if (TInfosColonneImp::GetByNom(FCatalogue, TypeEnumereListe::ListeAffichageAbsenceEleve,
                                           QString::fromLatin1(TColonnesAbsenceEleve::Noms[size_t(identifiant)]), infos))
                libelle = infos.LibelleLong;
        }
        EcrireCelluleTitre(canvas, liste->GetColonneDeLigne(ABloc, i, ABloc.NumLigneRef(), 1), libelle, KFondTitre, true);
    }
    ABloc.AvancerLigneRef(1, true);
}

bool TImprimableAbsenceEleve::ImprimerLignes(TBlocImpression& ABloc, bool AEstNouvellePage)
{
    (void)AEstNouvellePage;
    TListe* liste = GetListeCourante();
    if (!liste || liste->EstEpuise())
        return false;
    while (!liste->EstEpuise() && LigneTient(ABloc)) {
        const size_t position = size_t(liste->IndiceParcoursVertical);
        const TLigneImpressionAbsence ligne = FTableImpression && position < FListeRessources.size()
                                                  ? FTableImpression->Ligne(FListeRessources[position])
                                                  : TLigneImpressionAbsence{};
        ImprimerLigne(ABloc, ligne);
        liste->Avancer();
    }
    // Something remained when the block began, even when no row fitted.
    return true;
}

void TImprimableAbsenceEleve::ImprimerLigne(TBlocImpression& ABloc, const TLigneImpressionAbsence& ALigne)
{
    PoliceLigne(ABloc);
    TCanevasImp& canvas = *ABloc.Canvas();
    const int32_t ligneBloc = ABloc.NumLigneRef();
    if (FTableImpression && FTableImpression->AffichageParCumul() && ALigne.Entete) {
        const TRect rect = ABloc.GetLignes(ligneBloc, 1);
        if (!EstNoirEtBlanc())
            ABloc.PeindreRect(rect, TColor(CouleurClaireSkinCourant()));
        if (!ALigne.Rubriques.isEmpty()) {
            canvas.Police.Couleur = clBlack;
            canvas.Police.Style = fsBold;
            EcrireTexteAvecMarges(canvas, rect, ALigne.Rubriques, taLeftJustify, taCenter, true, KCoupure);
        }
        ABloc.EncadrerRect(rect, impTraitCadre);
    } else {
        const TListe& liste = *GetListeCourante();
        const TColonnesImprimableListe& colonnes = liste.Colonnes();
        canvas.Police.Couleur = clBlack;
        canvas.Police.Style = 0;
        for (int32_t i : liste.GetIndicesColonnes()) {
            const int32_t identifiant = colonnes.GetColonneParNum(i).Identifiant;
            const TRect cellule = liste.GetColonneDeLigne(ABloc, i, ligneBloc, 1);
            const QString texte = identifiant > 0 && identifiant < TColonnesAbsenceEleve::Nombre
                                      ? ALigne.Textes[size_t(identifiant)]
                                      : QString();
            EcrireTexteAvecMarges(canvas, cellule, texte, AlignementColonne(identifiant), taCenter, true, KCoupure);
            ABloc.EncadrerRect(cellule, impTraitCadre);
        }
    }
    ABloc.AvancerLigneRef(1, true);
}

} // namespace orv
