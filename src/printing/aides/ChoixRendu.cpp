/*
 * Builds the display text of a teacher, class, group, subject or room from a bit mask of chosen
 * elements. Each public method looks the record up by its number, turns the mask into a set of
 * display parameters, and hands that set to the matching query object of the base, which composes
 * the text. A number that is 0 or not found gives an empty text. The name doubles as a fallback:
 * it is added unasked when the code, and the long label where one is considered, are blank.
 */
#include "printing/aides/ChoixRendu.h"

#include "printing/aides/LibellesLongs.h"

#include "domain/matieres/Matiere.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/visu/RequetesVisuClasse.h"
#include "timetable/visu/RequetesVisuGroupe.h"
#include "timetable/visu/RequetesVisuMatiere.h"
#include "timetable/visu/RequetesVisuProfesseur.h"
#include "timetable/visu/RequetesVisuSalle.h"

namespace orv {

namespace {

using PAI = TypeParametreAffichage;

// Handed to all the queries here, so that the texts of the different resources use one separator.
const QString SeparateurChoixRendu = QStringLiteral(" - ");

// AElement is a bit position counted from 0, not a mask: with AChoix 5 (binary 101), elements 0
// and 2 are chosen and element 1 is not.
bool AvecChoix(uint8_t AChoix, uint8_t AElement)
{
    return (AChoix >> AElement) & 1u;
}

// Number 0 stands for no resource and is refused before the table is read. ARessource may be used
// only when the result is true.
bool LireRessourceChoix(TBaseXiOV& ABase, uint32_t ANumero, TypeRessource& ARessource)
{
    return ANumero != 0 && ABase.XiRessource()->TryGet(ANumero, ARessource);
}

// A class under a choice, with the long label already looked up (empty when not).
void AjouterElementsClasse(TypeParametresAffichage& AElements, uint8_t AChoix, const QString& ACodeClasse,
                           const QString& ALibelleLong)
{
    if (AvecChoix(AChoix, impAffCode))
        AElements.Inclure(PAI::PAI_CodeDiplome);
    if (AvecChoix(AChoix, impAffLibLong))
        AElements.Inclure(PAI::PAI_LibelleLongDiplome);
    // The fallback looks at the texts received, not at the mask: a class with code "L1" gets its
    // name only if the mask asks for it, one with neither text gets it in any case.
    if (AvecChoix(AChoix, impAffLibelle) || (ACodeClasse.isEmpty() && ALibelleLong.isEmpty()))
        AElements.Inclure(PAI::PAI_NomDiplome);
}

// The class of a part's partition, 0 when none.
uint32_t ClasseDePartie(TBaseXiOV& base, uint32_t ANumeroPartie)
{
    // The way from a part to its class has two steps, part to partition and partition to class; a
    // break at either one gives 0.
    const uint32_t partition = base.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroPartie);
    TypePartition p;
    return partition != 0 && base.XiPartition()->TryGet(partition, p) ? p.NumeroClasse : 0;
}

// With PAI_Diplome asked, the part's class under the class choice (no long label), then
// PAI_Diplome; PAI_Partition when asked.
void AjouterClasseDePartie(TBaseXiOV& ABase, TypeParametresAffichage& AElements, uint32_t ANumeroPartie, uint8_t AChoixClasse,
                           const TypeParametresAffichage& AParamAffichage)
{
    if (AParamAffichage.Contient(PAI::PAI_Diplome)) {
        TypeRessource classe;
        const uint32_t numeroClasse = ClasseDePartie(ABase, ANumeroPartie);
        // A class that cannot be read counts as one with a blank code, which brings in its name
        // below.
        const QString code = LireRessourceChoix(ABase, numeroClasse, classe) ? classe.Code.trimmed() : QString();
        // No long label is looked up here, so a class without a code gets its name even when the
        // mask chose the long label.
        AjouterElementsClasse(AElements, AChoixClasse, code, QString());
        AElements.Inclure(PAI::PAI_Diplome);
    }
    if (AParamAffichage.Contient(PAI::PAI_Partition))
        AElements.Inclure(PAI::PAI_Partition);
}

// Two masks are at work: AChoixClasse governs the elements of the owning class, AChoixPartie those
// of the part itself.
void AjouterElementsPartie(TBaseXiOV& ABase, TypeParametresAffichage& AElements, const TypeRessource& APartie, uint32_t ANumeroPartie,
                           uint8_t AChoixClasse, uint8_t AChoixPartie, const QString& ALibelleLong,
                           const TypeParametresAffichage& AParamAffichage)
{
    AjouterClasseDePartie(ABase, AElements, ANumeroPartie, AChoixClasse, AParamAffichage);
    if (AvecChoix(AChoixPartie, impAffCode))
        AElements.Inclure(PAI::PAI_CodeTDOpt);
    if (AvecChoix(AChoixPartie, impAffLibLong))
        AElements.Inclure(PAI::PAI_LibelleLongTDOpt);
    // Only the part's own code and long label count here; a class element added above does not
    // replace the part's name.
    if (AvecChoix(AChoixPartie, impAffLibelle) || (APartie.Code.trimmed().isEmpty() && ALibelleLong.isEmpty()))
        AElements.Inclure(PAI::PAI_NomTDOpt);
}

// One query serves classes and their parts alike, since AElements can carry the elements of both.
QString TexteDiplome(TBaseXiOV& ABase, uint32_t ANumero, const TypeParametresAffichage& AElements)
{
    return ABase.RequetesVisuClasse()->GetNomDiplomeTdOptSelonParams(ANumero, AElements, SeparateurChoixRendu);
}

} // namespace

QString TImpChoixRendu::StrEnseignantSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduProf ARendu)
{
    TypeRessource r;
    if (!LireRessourceChoix(ABase, ANumero, r))
        return {};
    TypeParametresAffichage e;
    if (AvecChoix(ARendu, impAffProfCode))
        e.Inclure(PAI::PAI_Code);
    if (AvecChoix(ARendu, impAffProfCivilite))
        e.Inclure(PAI::PAI_Civilite);
    // A teacher without a code gets a name even if the mask did not ask for the code.
    if (AvecChoix(ARendu, impAffProfNom) || r.Code.trimmed().isEmpty()) {
        e.Inclure(PAI::PAI_Nom);
        // Capitals are tested inside the name branch, so the option does nothing without the name
        // but does apply to a fallback name.
        if (AvecChoix(ARendu, impAffProfNomMajuscule))
            e.Inclure(PAI::PAI_EnMajuscule);
    }
    if (AvecChoix(ARendu, impAffProfPrenom))
        e.Inclure(PAI::PAI_Prenom);
    // Independent of the first name above: a mask with both bits set sends both parameters.
    if (AvecChoix(ARendu, impAffProfInitialePrenom))
        e.Inclure(PAI::PAI_InitialeDuPrenom);
    return ABase.RequetesVisuProfesseur()->GetNomEnseignantSelonParametres(ANumero, e, SeparateurChoixRendu);
}

QString TImpChoixRendu::StrDiplomeSelonRenduEtParams(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduDiplome ARendu,
                                                     const TypeParametresAffichage& AParamAffichage)
{
    TypeRessource r;
    if (!LireRessourceChoix(ABase, ANumero, r))
        return {};
    TypeParametresAffichage e;
    // Only a part has an owning class to add, and only if AParamAffichage asks for it; the same
    // mask then serves the class and the part.
    if (r.Genre == TypeGenreRessource::TD || r.Genre == TypeGenreRessource::Option)
        AjouterClasseDePartie(ABase, e, ANumero, ARendu, AParamAffichage);
    // From here on the part and class elements are requested in pairs, whatever the record's
    // genre.
    if (AvecChoix(ARendu, impAffCode)) {
        e.Inclure(PAI::PAI_CodeTDOpt);
        e.Inclure(PAI::PAI_CodeDiplome);
    }
    QString libelleLong;
    if (AvecChoix(ARendu, impAffLibLong)) {
        e.Inclure(PAI::PAI_LibelleLongTDOpt);
        e.Inclure(PAI::PAI_LibelleLongDiplome);
        // The label is read only when chosen, so an empty libelleLong means either not chosen or
        // blank. A record without a code and a mask without the long label therefore leads to the
        // name.
        libelleLong = DonnerLibelleLongClasse(ABase, ANumero).trimmed();
    }
    if (AvecChoix(ARendu, impAffLibelle) || (r.Code.trimmed().isEmpty() && libelleLong.isEmpty())) {
        e.Inclure(PAI::PAI_NomTDOpt);
        e.Inclure(PAI::PAI_NomDiplome);
    }
    e.Inclure(PAI::PAI_SansChevrons);
    return TexteDiplome(ABase, ANumero, e);
}

QString TImpChoixRendu::StrDiplomeTDOptionSelonRenduEtParams(TBaseXiOV& ABase, uint32_t ANumero, const TRenduCoursOV& ARendu,
                                                             const TypeParametresAffichage& AParamAffichage)
{
    TypeRessource r;
    if (!LireRessourceChoix(ABase, ANumero, r))
        return {};
    // Read whatever the masks say, because the helpers' name fallback weighs the label even when
    // it is not chosen.
    const QString libelleLong = DonnerLibelleLongClasse(ABase, ANumero).trimmed();
    TypeParametresAffichage e;
    // The genre picks the masks: a class uses RenduDiplome alone, a TD or an option adds its own
    // mask to it.
    switch (r.Genre) {
    case TypeGenreRessource::Classe:
        AjouterElementsClasse(e, ARendu.RenduDiplome, r.Code.trimmed(), libelleLong);
        break;
    case TypeGenreRessource::TD:
        AjouterElementsPartie(ABase, e, r, ANumero, ARendu.RenduDiplome, ARendu.RenduTD, libelleLong, AParamAffichage);
        break;
    case TypeGenreRessource::Option:
        AjouterElementsPartie(ABase, e, r, ANumero, ARendu.RenduDiplome, ARendu.RenduOption, libelleLong, AParamAffichage);
        break;
    // Other genres add no element; the query still runs, with PAI_SansChevrons alone.
    default: break;
    }
    e.Inclure(PAI::PAI_SansChevrons);
    return TexteDiplome(ABase, ANumero, e);
}

QString TImpChoixRendu::StrRegroupementSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduGroupe ARendu)
{
    TypeRessource r;
    if (!LireRessourceChoix(ABase, ANumero, r))
        return {};
    TypeParametresAffichage e;
    if (AvecChoix(ARendu, impAffCode))
        e.Inclure(PAI::PAI_Code);
    // Groups have no long label in this choice, so a blank code is enough to bring in the name.
    if (AvecChoix(ARendu, impAffLibelle) || r.Code.trimmed().isEmpty())
        e.Inclure(PAI::PAI_Nom);
    return ABase.RequetesVisuGroupe()->GetNomRegroupementSelonParametres(ANumero, e, SeparateurChoixRendu);
}

QString TImpChoixRendu::StrMatiereSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduMatiere ARendu)
{
    TypeMatiere m;
    // Subjects live in their own table, so the rule on number 0 is repeated here instead of going
    // through LireRessourceChoix.
    if (ANumero == 0 || !ABase.XiMatiere()->TryGet(ANumero, m))
        return {};
    TypeParametresAffichage e;
    // Both texts stay empty unless chosen, so the fallback judges what will be shown: a blank code
    // with only the code chosen gives code and name, and an empty mask gives the name alone.
    QString code;
    QString libelleLong;
    if (AvecChoix(ARendu, impAffCode)) {
        e.Inclure(PAI::PAI_Code);
        code = m.CodeMatiere;
    }
    if (AvecChoix(ARendu, impAffLibLong)) {
        e.Inclure(PAI::PAI_LibelleLong);
        libelleLong = m.NomComplet;
    }
    if (AvecChoix(ARendu, impAffLibelle) || (code.trimmed().isEmpty() && libelleLong.trimmed().isEmpty()))
        e.Inclure(PAI::PAI_Nom);
    return ABase.RequetesVisuMatiere()->GetNomMatiereSelonParametres(ANumero, e, SeparateurChoixRendu);
}

QString TImpChoixRendu::StrSalleSelonRendu(TBaseXiOV& ABase, uint32_t ANumero, TypeRenduSalle ARendu)
{
    TypeRessource r;
    if (!LireRessourceChoix(ABase, ANumero, r))
        return {};
    TypeParametresAffichage e;
    QString code;
    QString libelleLong;
    if (AvecChoix(ARendu, impAffCode)) {
        e.Inclure(PAI::PAI_Code);
        code = r.Code;
    }
    if (AvecChoix(ARendu, impAffLibLong)) {
        e.Inclure(PAI::PAI_LibelleLong);
        libelleLong = DonnerLibelleLongSalle(ABase, ANumero).trimmed();
    }
    // As for subjects, an unchosen code does not count: a room with code "B12" and no long label,
    // under a mask asking only for the long label, still gets its name.
    if (AvecChoix(ARendu, impAffLibelle) || (code.trimmed().isEmpty() && libelleLong.isEmpty()))
        e.Inclure(PAI::PAI_Nom);
    return ABase.RequetesVisuSalle()->GetNomSalleSelonParametres(ANumero, e, SeparateurChoixRendu);
}

} // namespace orv
