#include "printing/aides/CleUnique.h"

#include "business/parcours/BaseCourante.h"
#include "business/textes/AffichageEleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/ParametresAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

namespace orv {

QString TCleUnique::StrEleve(uint32_t ANumeroEleve, const QString& ASeparateur)
{
    TBaseXiOV& base = BaseOVCourante();
    QString r = base.RequetesVisuEleve()
                    ->GetNomEtudiantSelonParametres(ANumeroEleve, {TypeParametreAffichage::PAI_Nom,
                                                                   TypeParametreAffichage::PAI_Prenom})
                    .trimmed();
    QString date;
    TexteDateEleve(ANumeroEleve, date);
    date = date.trimmed();
    if (!date.isEmpty())
        r += ASeparateur + date;
    return r;
}

QString TCleUnique::StrRessource(uint32_t ANumeroRessource, const QString& ASeparateur)
{
    TBaseXiOV& base = BaseOVCourante();
    TypeRessource r;
    if (ANumeroRessource == 0 || !base.XiRessource()->TryGet(ANumeroRessource, r))
        return {};
    using P = TypeParametreAffichage;
    TypeParametresAffichage elements{P::PAI_Code,     P::PAI_Nom,       P::PAI_Prenom,
                                     P::PAI_Partition, P::PAI_Diplome,  P::PAI_CodeTDOpt,
                                     P::PAI_NomTDOpt,  P::PAI_CodeDiplome, P::PAI_NomDiplome};
    switch (r.Genre) {
    case TypeGenreRessource::Professeur:
        return base.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::TD:
        elements.Exclure(P::PAI_CodeDiplome);
        return base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::Option:
        return base.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::Salle:
        return base.RequetesVisuSalle()->GetNomSalleSelonParametres(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::Groupe:
        return base.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(ANumeroRessource, elements, ASeparateur);
    }
    return {};
}

} // namespace orv
