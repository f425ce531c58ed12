#pragma once
// The three kinds of people a mail merge writes to: teachers (resources table), students and
// parents. Each answers from the run's base the name, e-mail address, mobile number (blanks and
// dashes removed, its calling code with its "+") and consent to SMS of its number, its kind and its rank in its table's name
// order; every text is empty for a number its table does not hold. A parent may carry the student
// its message is about.
//
//   run.AjouterDestinataire(FairePossede<TDestinataireEnseignant>(&run, numeroProfesseur));
//   TDestinataireResponsable::Creer(run, numeroParent, numeroEleve);   // with a student context

#include "mail/publipostage/Destinataire.h"

#include <cstdint>
#include <limits>

namespace orv {

struct TypeEleve;
struct TypeResponsable;
struct TypeRessource;

class TDestinataireEnseignant : public TDestinataire
{
public:
    TDestinataireEnseignant(TInfosPublipostage* AInfos, uint32_t ANumero);
    Possede<TDestinataire> Copier() const override;
    QString EMail() const override;
    QString TelSMSIndicatif() const override;
    QString TelSMSNumero() const override;
    bool AccepteSMS() const override;
    uint32_t RangAffichage() const override;
    // Name and first name, the blank only between two present parts; empty for a resource that
    // is not a teacher.
    QString Nom() const override;
    TypeGenreIndividuMessage GenreDestinataireMessageConverti() const override
    {
        return TypeGenreIndividuMessage::GIM_Enseignant;
    }

private:
    const TypeRessource* Article() const;
};

class TDestinataireEtudiant : public TDestinataire
{
public:
    TDestinataireEtudiant(TInfosPublipostage* AInfos, uint32_t ANumero);
    Possede<TDestinataire> Copier() const override;
    QString EMail() const override;
    QString TelSMSIndicatif() const override;
    QString TelSMSNumero() const override;
    bool AccepteSMS() const override;
    uint32_t RangAffichage() const override;
    QString Nom() const override;
    TypeGenreIndividuMessage GenreDestinataireMessageConverti() const override
    {
        return TypeGenreIndividuMessage::GIM_Etudiant;
    }

private:
    const TypeEleve* Article() const;
};

class TDestinataireResponsable : public TDestinataire
{
public:
    // The number that names no student.
    static constexpr uint32_t SansEtudiant = std::numeric_limits<uint32_t>::max();

    TDestinataireResponsable(TInfosPublipostage* AInfos, uint32_t ANumero);
    // Creates the parent in the run's list and, unless ANumeroEtudiant is SansEtudiant, the
    // run's student context it carries.
    static TDestinataireResponsable* Creer(TInfosPublipostage& AInfos, uint32_t ANumero,
                                           uint32_t ANumeroEtudiant = SansEtudiant);

    Possede<TDestinataire> Copier() const override;
    QString EMail() const override;
    QString TelSMSIndicatif() const override;
    QString TelSMSNumero() const override;
    bool AccepteSMS() const override;
    uint32_t RangAffichage() const override;
    QString Nom() const override;
    TypeGenreIndividuMessage GenreDestinataireMessageConverti() const override
    {
        return TypeGenreIndividuMessage::GIM_Parent;
    }

private:
    const TypeResponsable* Article() const;
};

} // namespace orv
