#pragma once
// The per-article rules of the timetable base's tables, beyond references. Each belongs to the
// verifier of one table (VerificateursTablesOV.cpp declares which) and is one of three kinds:
// deleted when it fails (D), mended and tested again (M), or reported, with a correction of its
// own or none (O).
//
// Threads: the user-interface thread.

#include "operations/verification/VerificationArticleOV.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

// ---- courses (VerificationsArticlesCours.cpp)

// O: a course with no existing type gets the "none" type through the course service.
class TVerificateurTypologieCours : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// M: a state beyond NonPlacable becomes APoser when unplaced, else Pose.
class TVerificateurEtatCours : public TVerificationArticleOVCorrectionModification
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

protected:
    void CorrigerArticle(void* AContenu) override;
};

// M: both week sets are cut to the program's weeks (weeks 1 to 52).
class TVerificateurDomainesCours : public TVerificationArticleOVCorrectionModification
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

protected:
    void CorrigerArticle(void* AContenu) override;
};

// O: a child course respects breaks as its parent does; mended by a direct write.
class TVerificateurRespecterPausesCours : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// D: no call on a parent course.
class TVerificateurNumeroCours : public TVerificationArticleOVCorrectionSuppression
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// D: a memo no course uses.
class TVerificateurCoursDeMemoCours : public TVerificationArticleOVCorrectionSuppression
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// D: no protection on a child course.
class TVerificateurParenteCoursDeProtectionCours : public TVerificationArticleOVCorrectionSuppression
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// D: no family relation on a parent course.
class TVerificateurCoursPere : public TVerificationArticleOVCorrectionSuppression
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// M: the stored bytes of a subject's two flags are 0 or 1; any other value becomes 1.
class TVerificateurMatiereBoolean : public TVerificationArticleOVCorrectionModification
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

protected:
    void CorrigerArticle(void* AContenu) override;
    // A flag byte other than 0 or 1 is no boolean: the record is never read as one before its
    // bytes are mended.
    void CopierArticle(uint32_t ANumero, void* ACopie) override;

private:
    // The flags' offsets in the stored article, found once.
    bool Champs();
    // The stored article's bytes, none for a missing article.
    uint8_t* OctetsStockes(uint32_t ANumero) const;
    std::vector<uint32_t> FDecalages;
};

// ---- booking requests, messages and people (VerificationsArticlesDivers.cpp)

// O, reported only: a waiting request with a history, or a settled one without.
class TVerificateurDemandeReservationNumeroHistorique : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// M: a request history placed beyond the week's places goes back to no place.
class TVerificateurDemandeReservationHistoriqueCoursPlace : public TVerificationArticleOVCorrectionModification
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

protected:
    void CorrigerArticle(void* AContenu) override;
};

// D: the recipient or the target of a sent letter or SMS must exist in the table of its kind
// (0 resource, 1 student, 2 parent; other kinds are not checked).
class TVerificateurIndividuDeMessage : public TVerificationArticleOVCorrectionSuppression
{
public:
    enum class TypeChamp : uint8_t { Destinataire, Cible };
    enum class TypeTable : uint8_t { Lettre, SMS };
    TVerificateurIndividuDeMessage(TypeTable ATable, TypeChamp AChamp) : FTable(ATable), FChamp(AChamp) {}
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

private:
    TypeTable FTable;
    TypeChamp FChamp;
};

// D: a relation of a student and a parent of level 0 or above 2.
class TVerificateurNiveauDeRelationEleveResponsable : public TVerificationArticleOVCorrectionSuppression
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// D: a quota belongs to a teacher.
class TVerificateurQuotitesGenre : public TVerificationArticleOVCorrectionSuppression
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// ---- resources (VerificationsArticlesRessources.cpp)

// O: a link between two parts needs students in common, unless both are TD or option parts of
// one mother; mended by removing the link through the resource service.
class TVerificateurLienLegitime : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// O: a room of a room group is on the group's site; mended through the room service.
class TVerificateurSiteDeSalle : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// O: no two resources alike (a TD or option part: none alike in its partition); the first met
// is renamed "###" + its name through the resource service.
class TVerificateurUniciteRessource : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// ---- copies of users and groups (VerificationsArticlesCopies.cpp); without a users base
// nothing is checked.

// M: the group or user a copy copies exists in the users base, else the copy's NoOriginal
// becomes 0.
class TVerificateurCopieNoOriginal : public TVerificationArticleOVCorrectionModification
{
public:
    enum class TypeCopie : uint8_t { Groupe, Utilisateur };
    explicit TVerificateurCopieNoOriginal(TypeCopie ACopie) : FCopie(ACopie) {}
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

protected:
    void CorrigerArticle(void* AContenu) override;

private:
    TypeCopie FCopie;
};

// O: a copy bears the name of the group or user it copies; a copy of nothing without a name is
// deleted.
class TVerificateurCopieNom : public TVerificationArticleOV
{
public:
    using TypeCopie = TVerificateurCopieNoOriginal::TypeCopie;
    explicit TVerificateurCopieNom(TypeCopie ACopie) : FCopie(ACopie) {}
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

private:
    // The name of the group or user copied; false when there is none.
    bool NomOriginal(uint32_t ANoOriginal, QString& ANom) const;
    TypeCopie FCopie;
};

// O: a user copy's group copy is the copy of the user's group in the users base.
class TVerificateurCopieUtilisateurNoCopieGroupe : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
};

// ---- publication (VerificationsArticlesPublication.cpp)

// O: a tab under the root item "Espace" is published exactly when one of its sub-tabs is; the
// publication of the sub-tabs is inverted through the publication service (the first of lowest
// index for a published tab, every published one for an unpublished tab).
class TVerificateurPublicationOnglet : public TVerificationArticleOV
{
public:
    IPtr<IErreur> Tester(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;
    IPtr<IErreur> Corriger(uint32_t ANumero, TOptionsVerificationArticle* AOptions) override;

private:
    std::vector<uint32_t> FArticlesAModifier;
};

} // namespace orv
