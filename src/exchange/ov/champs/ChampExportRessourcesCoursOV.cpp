/*
 * Collects the resources of one category of a course and turns them into a list of texts, then
 * writes that list to the export. SetValeurs, SetUIDs and SetCASs all go through Remplir, which
 * empties FVal, asks the course requests for the resource numbers and adds a name or an identifier
 * for them. GetAs later reads FVal, either joined into one text or one element a call. The
 * CapValley and eStarSA switches are read while the list is filled, so they must be set before
 * SetValeurs; changing them afterwards does not alter the texts already held.
 */
#include "exchange/ov/champs/ChampExportRessourcesCoursOV.h"

#include "domain/ressources/Ressource.h"
#include "exchange/ov/base/OptionsFormatExportOV.h"
#include "exchange/ov/champs/NotationPromotion.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCours.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

#include <vector>

namespace orv {

namespace {

using P = TypeParametreAffichage;
using G = TypeGenreRessource;

const QString KSeparateur = QStringLiteral(" - ");

std::vector<uint32_t> RessourcesDeCategorie(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                                            TypeCategorieRessource ACategorie)
{
    const TRequetesCours& requetes = *ABase.RequetesCours();
    switch (ACategorie) {
    case TypeCategorieRessource::CR_Enseignants:
        return requetes.ListeRessourcesDeCoursNumero(ACours, ASemaines, TypeListeGenreRessource{G::Professeur});
    case TypeCategorieRessource::CR_Diplomes: {
        std::vector<uint32_t> groupes =
            requetes.ListeRessourcesDeCoursNumero(ACours, ASemaines, TypeListeGenreRessource{G::Groupe});
        // Groups take precedence: one group over these weeks is enough to leave out the
        // promotions, TDs and options of the course, which are asked for only when there is no
        // group.
        if (!groupes.empty())
            return groupes;
        return requetes.ListeRessourcesDeCoursNumero(ACours, ASemaines,
                                                     TypeListeGenreRessource{G::Classe, G::TD, G::Option});
    }
    case TypeCategorieRessource::CR_Salles:
        return requetes.ListeRessourcesDeCoursNumero(ACours, ASemaines, TypeListeGenreRessource{G::Salle});
    default:
        // A category outside the three gives an empty list, and so an empty field rather than an
        // error.
        return {};
    }
}

} // namespace

TChampExportRessourcesCoursOV::~TChampExportRessourcesCoursOV() = default;

void TChampExportRessourcesCoursOV::GetAs(const TOptionsFormatImportExport& AFormat, QVariant& AVal)
{
    // For another format AVal is left exactly as the caller passed it.
    if (AFormat.TypeFormat() != TypeFormatImportExport::ieFormatString)
        return;
    const auto* optionsOV = dynamic_cast<const TOptionsFormatExportOV*>(&AFormat);
    if (optionsOV != nullptr && optionsOV->DeployerLesRessources()) {
        // Each call hands out one element and moves FCurrentIndex on, so reading twice gives two
        // different resources. Once the index is past the end it stays there and the text is
        // empty: with two rooms, the third call and later ones give "".
        AVal = FCurrentIndex >= 0 && FCurrentIndex < FVal.Count() ? FVal.GetElement(FCurrentIndex++) : QString();
        return;
    }
    // The blank belongs to the separator: with ";" the elements "A" and "B" give "A; B".
    const QString separateur = QString(AFormat.SeparateurListe()) + QLatin1Char(' ');
    QString texte;
    for (int32_t i = 0; i < FVal.Count(); ++i) {
        if (i > 0)
            texte += separateur;
        texte += FVal.GetElement(i);
    }
    AVal = texte;
}

void TChampExportRessourcesCoursOV::SetValeurs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                                               TypeCategorieRessource ACategorie,
                                               const TypeParametresAffichage& AParametres)
{
    Remplir(ABase, ACours, ASemaines, AParametres, ACategorie, false, false);
}

void TChampExportRessourcesCoursOV::SetUIDs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                                            TypeCategorieRessource ACategorie)
{
    // The display parameters stay empty because Remplir adds the identifier before it reaches the
    // names that use them.
    Remplir(ABase, ACours, ASemaines, {}, ACategorie, false, true);
}

void TChampExportRessourcesCoursOV::SetCASs(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines)
{
    Remplir(ABase, ACours, ASemaines, {}, TypeCategorieRessource::CR_Enseignants, true, false);
}

void TChampExportRessourcesCoursOV::Remplir(const TBaseXiOV& ABase, uint32_t ACours, const TypeDomaine& ASemaines,
                                            TypeParametresAffichage AParametres, TypeCategorieRessource ACategorie,
                                            bool ACAS, bool AUID)
{
    FVal.Vider();
    const std::vector<uint32_t> ressources = RessourcesDeCategorie(ABase, ACours, ASemaines, ACategorie);
    // AParametres is this method's own copy, so the caller's set is unchanged. Without the
    // partition, the names are asked for without chevrons.
    if (!AParametres.Contient(P::PAI_Partition))
        AParametres.Inclure(P::PAI_SansChevrons);
    // True when the partition is asked for without both the name and the code: {Partition, Nom}
    // gives true, {Partition, Nom, Code} and {Nom} give false. Only TDs and options use it.
    const bool nomComplet = AParametres.Contient(P::PAI_Partition) &&
                            !(AParametres.Contient(P::PAI_Nom) && AParametres.Contient(P::PAI_Code));
    for (const uint32_t numero : ressources) {
        TypeRessource r;
        if (!ABase.XiRessource()->TryGet(numero, r)) {
            // A number the base cannot read still takes a place, as an empty text. Lists filled by
            // SetValeurs and SetUIDs for the same course, weeks and category thus keep the same
            // resource at the same index, as long as its kind is one the switch below handles.
            FVal.Ajouter(QString());
            continue;
        }
        // The identifiers come before the switch on the kind, so they are written for a resource
        // of whatever kind; AUID wins if both flags are set.
        if (AUID) {
            FVal.Ajouter(r.Identifiant);
            continue;
        }
        if (ACAS) {
            FVal.Ajouter(r.IdentifiantCAS);
            continue;
        }
        // There is no default: a resource of another kind adds no element at all, not even an
        // empty one.
        switch (r.Genre) {
        case G::Groupe:
            FVal.Ajouter(ABase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(numero, AParametres, KSeparateur));
            break;
        case G::TD:
        case G::Option:
            // The order matters: the full name with its promotion wins over CapValley, which
            // counts only when nomComplet is false. A promotion (G::Classe) is not affected by
            // either.
            if (nomComplet)
                FVal.Ajouter(NomRessourceAvecDiplome(ABase, numero, AParametres.Contient(P::PAI_Code), true));
            else if (FCapValley)
                FVal.Ajouter(NomRessourceAvecDiplome(ABase, numero, true, false, true));
            else
                FVal.Ajouter(ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(numero, AParametres, KSeparateur));
            break;
        case G::Classe:
            FVal.Ajouter(ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(numero, AParametres, KSeparateur));
            break;
        case G::Salle:
            FVal.Ajouter(ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(numero, AParametres, KSeparateur));
            break;
        case G::Professeur:
            if (FeStarSA)
                FVal.Ajouter(r.Nom.toUpper() + QLatin1Char('/') + r.Prenom);
            else
                FVal.Ajouter(
                    ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(numero, AParametres, KSeparateur));
            break;
        }
    }
}

} // namespace orv
