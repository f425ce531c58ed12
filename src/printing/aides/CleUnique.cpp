/*
 * Builds the texts that identify a student or a resource from the display queries of the base. A
 * student's text is the name query's answer, to which the birth date is added from the student's
 * record. A resource's record is read first for its genre, which decides the query that receives
 * the list of elements. Nothing is kept between calls, and the text is not checked against those
 * of other records.
 */
#include "printing/aides/CleUnique.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/FormatSettings.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/ParametresAffichage.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

namespace orv {

// The separator stands only between the names and the date; the query joins name and first name in
// its own default way. Without a usable date no separator is added, so the text does not end with
// one.
QString TCleUnique::StrEleve(TBaseXiOV& ABase, uint32_t ANumeroEleve, const QString& ASeparateur)
{
    // Trimmed before the date is added, or blanks around the names would end up in front of the
    // separator.
    QString r = ABase.RequetesVisuEleve()
                    ->GetNomEtudiantSelonParametres(ANumeroEleve, {TypeParametreAffichage::PAI_Nom,
                                                                   TypeParametreAffichage::PAI_Prenom})
                    .trimmed();
    TypeEleve eleve;
    // A date value of zero or less counts as no date of birth. An unknown number fails TryGet and
    // adds nothing either.
    if (ABase.XiEleve()->TryGet(ANumeroEleve, eleve) && eleve.InfoNaissance.Date.Valeur() > 0) {
        // The French settings are passed explicitly so that the same student gives the same date
        // text whatever format settings are current.
        const QString date = DateToStr(eleve.InfoNaissance.Date, FormatSettingsFrancais()).trimmed();
        if (!date.isEmpty())
            r += ASeparateur + date;
    }
    return r;
}

QString TCleUnique::StrRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ASeparateur)
{
    TypeRessource r;
    // The genre is needed to choose a query, so number 0 or a missing record ends here with an
    // empty text.
    if (ANumeroRessource == 0 || !ABase.XiRessource()->TryGet(ANumeroRessource, r))
        return {};
    using P = TypeParametreAffichage;
    // One wide set serves all genres, class and part elements included; the genre then decides
    // which query reads it.
    TypeParametresAffichage elements{P::PAI_Code,     P::PAI_Nom,       P::PAI_Prenom,
                                     P::PAI_Partition, P::PAI_Diplome,  P::PAI_CodeTDOpt,
                                     P::PAI_NomTDOpt,  P::PAI_CodeDiplome, P::PAI_NomDiplome};
    switch (r.Genre) {
    case TypeGenreRessource::Professeur:
        return ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::TD:
        // A part is asked for without the code of its class; the class name stays in the set, so
        // the class is still requested by name.
        elements.Exclure(P::PAI_CodeDiplome);
        return ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::Classe:
    case TypeGenreRessource::Option:
        return ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::Salle:
        return ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(ANumeroRessource, elements, ASeparateur);
    case TypeGenreRessource::Groupe:
        return ABase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(ANumeroRessource, elements, ASeparateur);
    }
    // Reached only by a value outside the listed genres.
    return {};
}

} // namespace orv
