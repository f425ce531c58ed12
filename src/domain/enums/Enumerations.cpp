#include "domain/enums/Enumerations.h"

#include "core/serialisation/TypeInfo.h"

namespace orv {

namespace {

// The value name of an ordinal from the enumeration's descriptor; nothing outside it.
void NomDeValeurEnumeration(const TTypeInfo* ATypeInfo, uint32_t ARang, QString& ATexte)
{
    if (ARang < uint32_t(ATypeInfo->NomsValeurs.size()))
        ATexte = ATypeInfo->NomsValeurs.at(qsizetype(ARang));
}

#define ORV_DESCRIPTEUR_ENUMERATION(Fonction, Nom, ...)                                           \
    const TTypeInfo* Fonction()                                                                   \
    {                                                                                             \
        static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral(Nom), {__VA_ARGS__}, 1); \
        return &ti;                                                                               \
    }

#define ORV_DESCRIPTEUR_ENSEMBLE(Fonction, Nom, Element)                             \
    const TTypeInfo* Fonction()                                                      \
    {                                                                                \
        static const TTypeInfo ti = TTypeInfo::Ensemble(QStringLiteral(Nom), Element()); \
        return &ti;                                                                  \
    }

} // namespace

#define L QStringLiteral

ORV_DESCRIPTEUR_ENUMERATION(TypeInfoEtatCours, "TypeEtatCours", L("EnEchec"), L("Impose"), L("Pose"), L("APoser"),
                            L("NonPlacable"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoParenteCours, "TypeParenteCours", L("CoursPere"), L("CoursFils"), L("CoursSimple"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreCompactabilite, "TypeGenreCompactabilite", L("NonIdentique"),
                            L("NonCompactable"), L("NonEvaluable"))
ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoEnsembleCompactabilite, "TypeEnsembleCompactabilite", TypeInfoGenreCompactabilite)
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreFractionnement, "TypeGenreFractionnement", L("NonFractionnable"),
                            L("SansSuperposition"), L("Superposable"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoProtectionAcces, "TypeProtectionAcces", L("AccesLibre"), L("AccesProtege"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoRaisonEchec, "TypeRaisonEchec", L("Indetermine"), L("AucuneSolution"),
                            L("TropDIndisponibilites"), L("PasAssezPlacesDisponibles"), L("DebordementMHH"),
                            L("DebordementMHJ"), L("DebordementMMH"), L("DebordementMMJ"),
                            L("TropDeCoursMemeMatiere"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoStatusExportationLumerel, "TypeStatusExportationLumerel",
                            L("SLM_ExporterNotation"), L("SLM_ExporterOZM"), L("SLM_NonExporte"),
                            L("SLM_ExporterSeulementNotation"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoInfoComplementaireLumerel, "TypeInfoComplementaireLumerel",
                            L("TICL_NonExportable_ModeRepartition"),
                            L("TICL_PartiellementNonExportable_ModeRepartition"),
                            L("TICL_NonExportable_RessourceMalPreciseePere"),
                            L("TICL_NonExportable_RessourceMalPreciseeSimple"),
                            L("TICL_NonExportable_NonPlaceExportService"),
                            L("TICL_NonExportable_NonPlaceNonExporte"), L("TICL_NonExportable_SansEleves"),
                            L("TICL_PartiellementNonExportable_SansEleves"), L("TICL_NonExportable_SansProfesseur"),
                            L("TICL_PartiellementNonExportable_SansProfesseur"), L("TICL_ADetailler_Periodes"),
                            L("TICL_ADetailler_Groupes"), L("TICL_ADetailler_AfficherFils"),
                            L("TICL_NonExportable_CoEnseignement"), L("TICL_Exportable"))
ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoInfosComplementairesLumerel, "TypeInfosComplementairesLumerel",
                         TypeInfoInfoComplementaireLumerel)
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreModifiant, "TypeGenreModifiant", L("dmUtilisateur"), L("dmRessource"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreRessource, "TypeGenreRessource", L("Professeur"), L("Groupe"), L("Classe"),
                            L("TD"), L("Option"), L("Salle"))
ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoListeGenreRessource, "TypeListeGenreRessource", TypeInfoGenreRessource)
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreRessourceEx, "TypeGenreRessourceEx", L("ProfesseurEx"), L("GroupeEx"),
                            L("ClasseEx"), L("PartieEx"), L("SalleEx"), L("EleveEx"), L("ResponsableEx"),
                            L("PersonnelEx"), L("InvalideEx"))
ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoGenresRessourcesEx, "TypeGenresRessourcesEx", TypeInfoGenreRessourceEx)
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoModeCalculHS, "TypeModeCalculHS", L("AvecT3Min"), L("CalculReel"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreCalendrier, "TypeGenreCalendrier", L("P1"), L("P2"), L("P3"), L("P4"),
                            L("P5"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoAppelObligTypologieCours, "TypeAppelObligTypologieCours",
                            L("aotcNonRenseignee"), L("aotcOui"), L("aotcNon"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreFamilles, "TypeGenreFamilles", L("GF_Matieres"), L("GF_Professeurs"),
                            L("GF_Classes"), L("GF_Eleves"), L("GF_Salles"), L("GF_Cursus"), L("GF_Modules"),
                            L("GF_Cours"))
ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoGenresFamilles, "TypeGenresFamilles", TypeInfoGenreFamilles)
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoGenreListe, "TypeGenreListe", L("GL_Aucune"), L("GL_Matiere"), L("GL_Module"),
                            L("GL_Professeur"), L("GL_Classe"), L("GL_Eleve"), L("GL_Groupe"), L("GL_Salle"),
                            L("GL_Cours"), L("GL_Cursus"), L("GL_DemandeReservation"), L("GL_SuiviDeDemandes"),
                            L("GL_Courrier"), L("GL_SMS"), L("GL_ArchiveCourrier"), L("GL_ArchiveSMS"),
                            L("GL_AbsenceEleve"), L("GL_GrilleAbsence"), L("GL_Parents"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoPersistance, "TypePersistance", L("epBase"), L("epLocale"))
ORV_DESCRIPTEUR_ENUMERATION(TypeInfoCauseReparation, "TypeCauseReparation", L("ParenteInvalide"),
                            L("PlaceInvalide"), L("PlacePereInvalide"), L("DureeInvalide"), L("EtatInvalide"),
                            L("EtatPereInvalide"), L("CompactageInvalide"), L("CompactabiliteInvalide"),
                            L("DomaineHorsPlein"), L("DomaineCoursInvalide"), L("DomainePotentielInvalide"),
                            L("MobiliteInvalide"), L("FractionnementInvalide"), L("NombreSeancesInvalide"),
                            L("MatiereCoursInvalide"), L("ProtectionInvalide"), L("CoursSansRessource"),
                            L("CoursPereMonoFils"), L("Superposition"), L("DomaineRelationInvalide"),
                            L("DomaineRelationFilsInvalide"), L("RelationFilsManquante"),
                            L("RelationRessourceInvalide"), L("RelationParenteInvalide"), L("DoublonRelationCours"),
                            L("NumeroPartitionInvalide"), L("NomRessourceVide"), L("PrenomInvalide"),
                            L("RelationCoursInvalide"), L("NumeroCoursPereNul"), L("NumeroCoursPereInvalide"),
                            L("PartitionOptionManquante"), L("GenreInvalide"), L("LiensPartieInvalide"),
                            L("IndisponibiliteInvalide"), L("ProctectionCoursSurCoursFils"),
                            L("ProtectionCoursSansCours"))
ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoCausesReparation, "TypeCausesReparation", TypeInfoCauseReparation)
ORV_DESCRIPTEUR_ENUMERATION(
    TypeInfoOperationUtilisateur, "TypeOperationUtilisateur", L("TO_OperationNulle"), L("TO_OperationInconnu"),
    L("TO_ChangementVersionBase"), L("TO_CoursCreation"), L("TO_CoursDuplication"), L("TO_CoursModification"),
    L("TO_CoursPonderation"), L("TO_CoursPonderationT2"), L("TO_CoursTypologie"), L("TO_CoursFractionnement"),
    L("TO_CoursDroitsAcces"), L("TO_CoursMemo"), L("TO_CoursMatiere"), L("TO_CoursDuree"), L("TO_CoursPlacement"),
    L("TO_CoursMobilite"), L("TO_CoursEffectif"), L("TO_CoursNoGroupe"), L("TO_CoursGenerationNoGroupe"),
    L("TO_CoursStatutPlace"), L("TO_CoursSite"), L("TO_CoursDepositionnement"), L("TO_CoursVerrouillage"),
    L("TO_CoursDeverrouillage"), L("TO_CoursRenduPlacable"), L("TO_CoursRenduNonPlacable"),
    L("TO_CoursVerrouillageSouple"), L("TO_CoursSuppression"), L("TO_CoursCompactage"),
    L("To_CoursAjoutRessource"), L("TO_CoursRemplacementRessources"), L("TO_CoursRetraitRessources"),
    L("TO_CoursPresenceRessource"), L("TO_CoursPlacementAutomatique"), L("TO_CoursResolutionEchecs"),
    L("TO_CoursPeriode"), L("TO_VerificationBase"), L("TO_CoursIndispoSaisie"), L("TO_CoursPeriodeRessource"),
    L("TO_CoursPermutationsPossibles"), L("TO_CoursStatusExportLumerel"), L("TO_CoursPlacerAmenager"),
    L("TO_CoursRespecterPauses"), L("TO_CoursAppelOblig"), L("TO_CoursCursusAssocies"),
    L("TO_CoursGenererSalles"), L("TO_CoursPermutation"), L("TO_CoursFusion"), L("TO_CoursFamille"))

#undef L

const TTypeInfo* TypeInfoBitsInterval()
{
    static const TTypeInfo ti = TTypeInfo::Entier(QStringLiteral("TypeBitsInterval"), TOrdType::otUByte, 0, 7);
    return &ti;
}

ORV_DESCRIPTEUR_ENSEMBLE(TypeInfoSmallSet, "TypeSmallSet", TypeInfoBitsInterval)

#undef ORV_DESCRIPTEUR_ENUMERATION
#undef ORV_DESCRIPTEUR_ENSEMBLE

void EnTexte(TypeEtatCours AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoEtatCours(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeGenreCompactabilite AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoGenreCompactabilite(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeGenreFractionnement AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoGenreFractionnement(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeParenteCours AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoParenteCours(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeProtectionAcces AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoProtectionAcces(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeRaisonEchec AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoRaisonEchec(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeStatusExportationLumerel AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoStatusExportationLumerel(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeGenreRessource AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoGenreRessource(), uint32_t(AValeur), ATexte);
}

void EnTexte(TypeModeCalculHS AValeur, QString& ATexte)
{
    NomDeValeurEnumeration(TypeInfoModeCalculHS(), uint32_t(AValeur), ATexte);
}

QString EnTexte(const TypeEnsembleCompactabilite& AEnsemble)
{
    QString r;
    const TTypeInfo* ti = TypeInfoGenreCompactabilite();
    for (int64_t v = ti->MinValue; v <= ti->MaxValue; ++v) {
        if (!AEnsemble.Contient(static_cast<TypeGenreCompactabilite>(v)))
            continue;
        if (!r.isEmpty())
            r += QStringLiteral(", ");
        r += ti->NomsValeurs.at(qsizetype(v));
    }
    return r;
}

namespace {
int32_t RangEtatDominant(TypeEtatCours AEtat)
{
    switch (AEtat) {
    case TypeEtatCours::EnEchec: return 5;
    case TypeEtatCours::APoser: return 4;
    case TypeEtatCours::Pose: return 3;
    case TypeEtatCours::Impose: return 2;
    case TypeEtatCours::NonPlacable: return 1;
    }
    return 0;
}
} // namespace

TypeEtatCours EtatDominant(TypeEtatCours AEtat1, TypeEtatCours AEtat2)
{
    return RangEtatDominant(AEtat1) > RangEtatDominant(AEtat2) ? AEtat1 : AEtat2;
}

bool AppelObligEnBooleen(TypeAppelObligTypologieCours AValeur)
{
    return AValeur != TypeAppelObligTypologieCours::aotcNon;
}

TypeGenreRessourceEx GenreRessourceEnGenreRessourceEx(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur: return TypeGenreRessourceEx::ProfesseurEx;
    case TypeGenreRessource::Groupe: return TypeGenreRessourceEx::GroupeEx;
    case TypeGenreRessource::Classe: return TypeGenreRessourceEx::ClasseEx;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option: return TypeGenreRessourceEx::PartieEx;
    case TypeGenreRessource::Salle: return TypeGenreRessourceEx::SalleEx;
    }
    return TypeGenreRessourceEx::InvalideEx;
}

uint32_t TMethodesListeGenreRessource::ListeGenreRessourceEnCardinal(const TypeListeGenreRessource& AValeur)
{
    return AValeur.Octets[0];
}

TypeListeGenreRessource TMethodesListeGenreRessource::CardinalEnListeGenreRessource(uint32_t AValeur)
{
    TypeListeGenreRessource r;
    r.Octets[0] = uint8_t(AValeur & 0xFFu);
    return r;
}

uint32_t TMethodesGenresRessources::GenresRessourcesExEnCardinal(const TypeGenresRessourcesEx& AValeur)
{
    return AValeur.Bits;
}

TypeGenresRessourcesEx TMethodesGenresRessources::CardinalEnGenresRessourcesEx(uint32_t AValeur)
{
    TypeGenresRessourcesEx r;
    r.Bits = uint16_t(AValeur & 0xFFFFu);
    return r;
}

} // namespace orv
