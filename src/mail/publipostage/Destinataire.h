#pragma once
// TDestinataire: one recipient of a mail-merge run: its kind, its number in its own table
// (teacher, student or parent), the template chosen for it, the contexts its message is about,
// and the address and mobile number it is written to with their validity rules. The kinds are
// in DestinatairesPersonnes.h; the run owns every recipient and every context.
//
//   TDestinataire::EstNumeroDeTelephoneValide("+33", "0612345678");          // true
//   TDestinataire::NumeroTelephonePortableFormate("+33", "0612345678");       // "+33612345678"
//   if (auto* e = d->FindContexte<TContextePublipostageEtudiant>()) ...

#include "domain/messages/EnumerationsMessages.h"
#include "mail/publipostage/ContextePublipostage.h"
#include "platform/rtl/Possede.h"

#include <QString>

#include <cstdint>
#include <typeinfo>
#include <vector>

namespace orv {

class TInfosPublipostage;

class TDestinataire
{
public:
    // Records the run; the caller hands the recipient to the run (TInfosPublipostage::
    // AjouterDestinataire) or keeps it apart.
    explicit TDestinataire(TInfosPublipostage* AInfosPublipostage) : FInfosPublipostage(AInfosPublipostage) {}
    virtual ~TDestinataire() = default;
    TDestinataire(const TDestinataire&) = delete;
    TDestinataire& operator=(const TDestinataire&) = delete;

    // A new recipient of the same kind for the same run, not in its list, with the same template
    // and number and no context.
    virtual Possede<TDestinataire> Copier() const = 0;

    virtual bool AccepteLettre() const { return true; }
    virtual QString EMail() const = 0;
    // The address, trimmed of blanks and control characters, is not empty (no syntax check).
    virtual bool EmailValide() const;
    virtual bool AccepteEmail() const { return true; }
    virtual QString TelSMSIndicatif() const = 0;
    virtual QString TelSMSNumero() const = 0;
    virtual bool AccepteSMS() const = 0;
    virtual bool SMSValide() const;
    virtual uint32_t RangAffichage() const = 0;
    virtual QString Nom() const = 0;
    virtual TypeGenreIndividuMessage GenreDestinataireMessageConverti() const = 0;

    TInfosPublipostage* InfosPublipostage() const { return FInfosPublipostage; }
    TypeMediaMessage GetMediaMessage() const;
    // The run's chosen category for this recipient's kind.
    uint32_t CategorieMessageConverti() const;

    uint32_t NumeroSupportType() const { return FNumeroSupportType; }
    void SetNumeroSupportType(uint32_t ANumero) { FNumeroSupportType = ANumero; }
    uint32_t NumeroRessource() const { return FNumeroRessource; }
    void SetNumeroRessource(uint32_t ANumero) { FNumeroRessource = ANumero; }

    // The contexts stay the run's; the recipient only refers to them.
    void AjouterContexte(TContextePublipostage* AContexte) { FListContexte.push_back(AContexte); }
    int NombreContextes() const { return static_cast<int>(FListContexte.size()); }
    TContextePublipostage* Contexte(int AIndex) const;
    // The first context whose class is exactly C (a context of a derived class does not match).
    template <class C>
    C* FindContexte() const
    {
        for (TContextePublipostage* c : FListContexte) {
            if (typeid(*c) == typeid(C)) {
                return static_cast<C*>(c);
            }
        }
        return nullptr;
    }

    // 10 characters whatever the prefix, or 9 with the prefix "+212", reading as a 64-bit integer
    // other than 0.
    static bool EstNumeroDeTelephoneValide(const QString& AIndicatif, const QString& ANumero);
    // The international form: the prefix, then the number less its leading "0" (or trimmed), for
    // a valid number with a prefix; otherwise the number unchanged.
    static QString NumeroTelephonePortableFormate(const QString& AIndicatif, const QString& ANumero);
    // Removes every blank and every "-".
    static void SupprimerSeparateursNumero(QString& ATexte);

protected:
    // Copies the template and the number into a copy.
    void CopierDans(TDestinataire& ACopie) const;

private:
    TInfosPublipostage* FInfosPublipostage;
    uint32_t FNumeroSupportType = 0;
    uint32_t FNumeroRessource = 0;
    std::vector<TContextePublipostage*> FListContexte;
};

} // namespace orv
