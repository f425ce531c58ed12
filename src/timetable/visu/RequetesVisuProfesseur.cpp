/*
 * Builds the texts shown for a teacher: the name by display flags or by name mode, sorted lists of
 * names, the parts of the postal address and the password text. The methods that take a teacher's
 * number go through Professeur, directly or by way of Adresse, and give an empty text when it
 * finds nothing. Civility, city and country are stored as numbers, which small helpers resolve in
 * the tables received by the constructor. Those tables are not freed here and must outlive the
 * object.
 */
#include "timetable/visu/RequetesVisuProfesseur.h"

#include "domain/referentiel/Civilite.h"
#include "domain/referentiel/Lieu.h"
#include "domain/referentiel/Pays.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"

namespace orv {

TRequetesVisuProfesseur::TRequetesVisuProfesseur(TXiRessource* AXiRessource, TXiCivilite* AXiCivilite,
                                                 TXiLieu* AXiLieu, TXiPays* AXiPays)
    : FXiRessource(AXiRessource), FXiCivilite(AXiCivilite), FXiLieu(AXiLieu), FXiPays(AXiPays)
{
}

// Common lookup for the whole class: null for number 0 or an unknown teacher, so callers must test
// the result. The pointer leads into the table's own article and not to a copy; use it at once and
// do not keep it.
const TypeRessource* TRequetesVisuProfesseur::Professeur(uint32_t ANumero) const
{
    const TArticle<TypeRessource>* a = ANumero != 0 ? FXiRessource->GetArticle(ANumero) : nullptr;
    return a ? &a->Contenu : nullptr;
}

// The address is a member of the teacher's record, so null here means that the teacher is missing,
// not that the address is blank.
const TypeAdresse* TRequetesVisuProfesseur::Adresse(uint32_t ANumero) const
{
    const TypeRessource* p = Professeur(ANumero);
    return p ? &p->Adresse : nullptr;
}

QString TRequetesVisuProfesseur::GetNomEnseignantSelonParametres(uint32_t ANumero,
                                                                 const TypeParametresAffichage& AParametres,
                                                                 const QString& ASeparateur) const
{
    using P = TypeParametreAffichage;
    const TypeRessource* p = Professeur(ANumero);
    if (!p)
        return QString();
    const bool avecNom = AParametres.Contient(P::PAI_Nom);
    const bool avecPrenom = AParametres.Contient(P::PAI_Prenom);
    QString r;
    // The separator depends on the pieces asked for, not on whether they are filled: with code and
    // name asked, a teacher with an empty name gives the code followed by the separator. An empty
    // code writes neither itself nor the separator.
    if (AParametres.Contient(P::PAI_Code) && !p->Code.isEmpty()) {
        r = p->Code;
        if (AParametres.Contient(P::PAI_Civilite) || avecNom || avecPrenom)
            r += ASeparateur;
    }
    if (AParametres.Contient(P::PAI_Civilite)) {
        const QString civilite = StrCiviliteDeNumero(p->NumeroCivilite);
        r += civilite;
        // The test is on the trimmed civility, so one that is empty or made of blanks adds no
        // further blank before the name.
        if (!SansBlancsAuxBords(civilite).isEmpty() && (avecNom || avecPrenom))
            r += QLatin1Char(' ');
    }
    if (avecNom) {
        r += AParametres.Contient(P::PAI_EnMajuscule) ? AnsiUpperCase(p->Nom) : p->Nom;
        // With the code "LEF", the name "Lefort", the initials "C.-A." and " - " as separator, r
        // grows from "LEF - " to "LEF - Lefort " and ends as "LEF - Lefort C.-A.". If r is still
        // empty after the name, no blank is added and the text starts with the first name.
        if (!r.isEmpty() && avecPrenom)
            r += QLatin1Char(' ');
    }
    if (avecPrenom)
        r += AParametres.Contient(P::PAI_InitialeDuPrenom) ? InitialesDuPrenom(p->Prenom) : p->Prenom;
    return r;
}

QString TRequetesVisuProfesseur::StrNomEnseignantSelonParametres(const std::vector<uint32_t>& ATableauNumeros,
                                                                 const TypeParametresAffichage& AParametres,
                                                                 const TypeParamsChampTri& AParamsTri,
                                                                 const QString& ASeparateur) const
{
    TIndexComparaison<TypeRessource>* index = AParamsTri.Contient(TypeParamChampTri::CT_Code)
                                                  ? FXiRessource->FIndexParGenreEtCodeEtNom
                                                  : FXiRessource->FIndexParGenreNomEtCode;
    QStringList textes;
    // The index only orders the numbers; ASeparateur goes between the pieces of one teacher, and
    // JoindreTextes links the teachers.
    for (uint32_t n : index->TrierNumeros(ATableauNumeros))
        textes.append(GetNomEnseignantSelonParametres(n, AParametres, ASeparateur));
    return JoindreTextes(textes);
}

// For callers that already hold the record. The overload by number ends here too, so both give the
// same text for the same teacher.
QString TRequetesVisuProfesseur::StrNomEtPrenom(const TypeRessource& AProfesseur,
                                                TypeModeNomEtPrenom AModeNomEtPrenom) const
{
    return NomEtPrenomSelonMode(StrCiviliteDeNumero(AProfesseur.NumeroCivilite), AProfesseur.Nom, AProfesseur.Prenom,
                                AModeNomEtPrenom);
}

QString TRequetesVisuProfesseur::StrNomEtPrenom(uint32_t ANumero, TypeModeNomEtPrenom AModeNomEtPrenom) const
{
    const TypeRessource* p = Professeur(ANumero);
    return p ? StrNomEtPrenom(*p, AModeNomEtPrenom) : QString();
}

QString TRequetesVisuProfesseur::StrCivilite(uint32_t ANumero) const
{
    const TypeRessource* p = Professeur(ANumero);
    return p ? StrCiviliteDeNumero(p->NumeroCivilite) : QString();
}

QString TRequetesVisuProfesseur::StrAdresse1(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? a->Adresse1 : QString();
}

QString TRequetesVisuProfesseur::StrAdresse2(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? a->Adresse2 : QString();
}

QString TRequetesVisuProfesseur::StrAdresse3(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? a->Adresse3 : QString();
}

QString TRequetesVisuProfesseur::StrAdresse4(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? a->Adresse4 : QString();
}

QString TRequetesVisuProfesseur::StrCodePostal(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? a->CodePostal : QString();
}

// Unlike the address lines and the postcode, which are stored as text, the city is a number to
// resolve in the table of places.
QString TRequetesVisuProfesseur::StrVille(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? StrLieuDeNumero(a->Ville) : QString();
}

// Gives an empty text for every teacher, without any lookup. The method has to exist because the
// interface declares it pure virtual.
QString TRequetesVisuProfesseur::StrDepartement(uint32_t) const
{
    return QString();
}

QString TRequetesVisuProfesseur::StrPays(uint32_t ANumero) const
{
    const TypeAdresse* a = Adresse(ANumero);
    return a ? StrPaysDeNumero(a->NumeroPays) : QString();
}

// AAvecMasque is handed on to MotDePasseMasque, which decides the form of the result; with false,
// treat the returned text as the password itself.
QString TRequetesVisuProfesseur::StrMotDePasse(uint32_t ANumero, bool AAvecMasque) const
{
    const TypeRessource* p = Professeur(ANumero);
    return p ? MotDePasseMasque(p->MotDePasse, AAvecMasque) : QString();
}

// This helper and the two below bind the shared lookup functions to this object's tables, so the
// methods above need only pass a number.
QString TRequetesVisuProfesseur::StrCiviliteDeNumero(uint32_t ANumero) const
{
    return StrCiviliteDeNumeroDans(FXiCivilite, ANumero);
}

QString TRequetesVisuProfesseur::StrLieuDeNumero(uint32_t ANumero) const
{
    return StrLieuDeNumeroDans(FXiLieu, ANumero);
}

QString TRequetesVisuProfesseur::StrPaysDeNumero(uint32_t ANumero) const
{
    return StrPaysDeNumeroDans(FXiPays, ANumero);
}

} // namespace orv
