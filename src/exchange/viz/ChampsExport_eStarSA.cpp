/*
 * Fills and writes the list fields and the duration of a course row. Each SetValeurs empties the
 * field's list, asks the base for the course's resources of some kinds in the given weeks, and
 * adds one text per resource; GetAs later joins these texts into one cell. The class field also
 * remembers the group it went through, so that its GetAs can wrap the joined list. SetValeurs must
 * therefore run before GetAs for each course.
 */
#include "exchange/viz/ChampsExport_eStarSA.h"

#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/visu/ParametresAffichage.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <vector>

namespace orv {

namespace {

using G = TypeGenreRessource;
using P = TypeParametreAffichage;

const QString KSeparateurLibelles = QStringLiteral(" - ");

std::vector<uint32_t> RessourcesDuCours(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ADomaine,
                                        TypeListeGenreRessource AGenres)
{
    return ABase.RequetesCours()->ListeRessourcesDeCoursNumero(ACours, ADomaine, AGenres);
}

} // namespace

TChampExportListe_eStarSA::~TChampExportListe_eStarSA() = default;

void TChampExportListe_eStarSA::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // For a format other than string, AVal keeps whatever the caller put in it.
    if (AFormat.TypeFormat() != TypeFormatImportExport::ieFormatString)
        return;
    QString texte;
    for (int32_t i = 0; i < FVal.Count(); ++i) {
        if (i > 0)
            texte += AFormat.SeparateurListe();
        texte += FVal.GetElement(i);
    }
    AVal = texte;
}

TChampExportProf_eStarSA::~TChampExportProf_eStarSA() = default;

void TChampExportProf_eStarSA::SetValeurs(const TBaseXiOV& ABase, uint32_t ANumCours, const TypeDomaine& ADomaine)
{
    FVal.Vider();
    const TRequetesVisuProfesseur& visu = *ABase.RequetesVisuProfesseur();
    // Name and first name are asked for separately so that "/" stands between them; one request
    // for both would leave the joining to the label separator.
    for (const uint32_t prof : RessourcesDuCours(ABase, ANumCours, ADomaine, TypeListeGenreRessource{G::Professeur}))
        FVal.Ajouter(visu.GetNomEnseignantSelonParametres(prof, TypeParametresAffichage{P::PAI_Nom}, KSeparateurLibelles) +
                     QLatin1Char('/') +
                     visu.GetNomEnseignantSelonParametres(prof, TypeParametresAffichage{P::PAI_Prenom}, KSeparateurLibelles));
}

TChampExportSalle_eStarSA::~TChampExportSalle_eStarSA() = default;

void TChampExportSalle_eStarSA::SetValeurs(const TBaseXiOV& ABase, uint32_t ANumCours, const TypeDomaine& ADomaine)
{
    FVal.Vider();
    const TypeParametresAffichage libelles{P::PAI_Nom, P::PAI_GroupeSalle};
    for (const uint32_t salle : RessourcesDuCours(ABase, ANumCours, ADomaine, TypeListeGenreRessource{G::Salle}))
        FVal.Ajouter(ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(salle, libelles, KSeparateurLibelles));
}

TChampExportPromo_eStarSA::~TChampExportPromo_eStarSA() = default;

void TChampExportPromo_eStarSA::InitialiserValeur()
{
    // The group is part of the value: left in place, it would wrap the next row's classes in the
    // wrong braces.
    TChampExportListe_eStarSA::InitialiserValeur();
    FAvecGroupe = 0;
    FNomGroupe.clear();
}

// A TD or option named G1, in partition P of class 3A, gives "<3A><P>G1"; a class gives its bare
// name. When the class cannot be read its brackets stay empty: "<><P>G1".
QString TChampExportPromo_eStarSA::LibellePromoPourExport(const TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ARessource, r))
        return QString();
    if (r.Genre != G::TD && r.Genre != G::Option)
        return r.Nom;
    TypePartition partition;
    const uint32_t numeroPartition = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ARessource);
    // Partition number 0 means the part belongs to none; it is then written by its name alone.
    if (numeroPartition == 0 || !ABase.XiPartition()->TryGet(numeroPartition, partition))
        return r.Nom;
    TypeRessource classe;
    const QString nomClasse = ABase.XiRessource()->TryGet(partition.NumeroClasse, classe) ? classe.Nom : QString();
    // The three texts go in with a single arg call, so a "%1" inside a name is not replaced in
    // turn.
    return QStringLiteral("<%1><%2>%3").arg(nomClasse, partition.Nom, r.Nom);
}

void TChampExportPromo_eStarSA::SetValeurs(const TBaseXiOV& ABase, uint32_t ANumCours, const TypeDomaine& ADomaine)
{
    FVal.Vider();
    FAvecGroupe = 0;
    FNomGroupe.clear();
    std::vector<uint32_t> ressources;
    const std::vector<uint32_t> groupes = RessourcesDuCours(ABase, ANumCours, ADomaine, TypeListeGenreRessource{G::Groupe});
    if (!groupes.empty()) {
        // Only the first group counts, even when the course has several; the classes attached
        // directly to the course are then not looked up.
        FAvecGroupe = groupes.front();
        TypeRessource groupe;
        if (ABase.XiRessource()->TryGet(FAvecGroupe, groupe))
            FNomGroupe = groupe.Nom;
        TXiRelationRessources* relations = ABase.XiRelationRessources();
        for (const uint32_t n : relations->NumerosArticlesDeRessource1Numero(FAvecGroupe)) {
            TypeRelationRessources relation;
            // A relation from the group to itself is left out, so the group does not appear within
            // its own braces.
            if (relations->TryGet(n, relation) && relation.NumeroRessource2 != FAvecGroupe)
                ressources.push_back(relation.NumeroRessource2);
        }
    } else {
        ressources = RessourcesDuCours(ABase, ANumCours, ADomaine, TypeListeGenreRessource{G::Classe, G::TD, G::Option});
    }
    for (const uint32_t r : ressources)
        if (ABase.XiRessource()->Existe(r))
            FVal.Ajouter(LibellePromoPourExport(ABase, r));
}

void TChampExportPromo_eStarSA::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    TChampExportListe_eStarSA::GetAs(AFormat, AVal);
    // With "+" as separator, group G related to 3A and 3B gives "G{3A+3B}"; with no related
    // resource it gives "G{}". The format is tested again because the inherited GetAs writes
    // nothing for the others.
    if (FAvecGroupe != 0 && AFormat.TypeFormat() == TypeFormatImportExport::ieFormatString)
        AVal = FNomGroupe + QLatin1Char('{') + AVal.toString() + QLatin1Char('}');
}

TChampExportDuree_eStarSA::TChampExportDuree_eStarSA(const QString& ANom, const QString& ANomColonne)
    : TChampExportDuree(ANom, ANomColonne, false)
{
}

TChampExportDuree_eStarSA::~TChampExportDuree_eStarSA() = default;

void TChampExportDuree_eStarSA::SetEnNombreDePlaces(int32_t ANbPlace, int32_t ADureeSeq, uint32_t APlacesParHeure)
{
    TypeDuree d;
    // The product is made in 64 bits and before the division, so only the final result is cut to
    // whole seconds. For 4 places, sequences of 105 minutes and 2 places per hour: 4 * 105 * 60 /
    // 2 = 12600 seconds, or 3h30.
    d.DefinirEnUnites(TypeDuree::SecondesParJour,
                      int64_t(ANbPlace) * ADureeSeq * 60 / int64_t(APlacesParHeure == 0 ? 1 : APlacesParHeure));
    SetVal(d);
}

} // namespace orv
