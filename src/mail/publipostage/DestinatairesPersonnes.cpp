/*
 * Answers for a recipient by looking up its record in the run's base at each call and reading the
 * field wanted; the recipient keeps only the number. When Article gives null, the methods fall
 * back to empty text, false or rank 0. The three kinds follow one pattern over different tables,
 * fields and indexes. Mobile numbers and calling codes pass through two helpers first, so that the
 * checks of TDestinataire receive them in the form they compare.
 */
#include "mail/publipostage/DestinatairesPersonnes.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "mail/publipostage/InfosPublipostage.h"
#include "mail/publipostage/internal/ArticleParNumero.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/Responsable.h"

namespace orv {

namespace {

// The parameter is a copy, so the record's own text keeps its separators. "06 12-34 56 78" becomes
// "0612345678", the 10 characters EstNumeroDeTelephoneValide requires.
QString NumeroSansSeparateurs(QString ANumero)
{
    TDestinataire::SupprimerSeparateursNumero(ANumero);
    return ANumero;
}

// The base keeps a calling code without its "+"; messages write it in the international form.
QString IndicatifInternational(const QString& AIndicatif)
{
    const QString i = AIndicatif.trimmed();
    // "33" gives "+33" and " +212 " gives "+212", the spelling the 9-character rule compares with.
    // An empty code stays empty rather than becoming a lone "+", and
    // NumeroTelephonePortableFormate then returns the number without a prefix.
    return i.isEmpty() || i.startsWith(QLatin1Char('+')) ? i : QLatin1Char('+') + i;
}

} // namespace

// ---- Teachers ----

TDestinataireEnseignant::TDestinataireEnseignant(TInfosPublipostage* AInfos, uint32_t ANumero)
    : TDestinataire(AInfos)
{
    SetNumeroRessource(ANumero);
}

const TypeRessource* TDestinataireEnseignant::Article() const
{
    return publipostage::ArticleParNumero<TypeRessource>(InfosPublipostage()->Base()->XiRessource(), NumeroRessource());
}

Possede<TDestinataire> TDestinataireEnseignant::Copier() const
{
    auto c = FairePossede<TDestinataireEnseignant>(InfosPublipostage(), NumeroRessource());
    // This brings over the template; the number it also copies was already set by the constructor.
    CopierDans(*c);
    return c;
}

QString TDestinataireEnseignant::EMail() const
{
    const TypeRessource* r = Article();
    return r ? r->Email : QString();
}

QString TDestinataireEnseignant::TelSMSIndicatif() const
{
    const TypeRessource* r = Article();
    return r ? IndicatifInternational(r->Telephone.Portable.Indicatif) : QString();
}

QString TDestinataireEnseignant::TelSMSNumero() const
{
    const TypeRessource* r = Article();
    return r ? NumeroSansSeparateurs(r->Telephone.Portable.Numero) : QString();
}

bool TDestinataireEnseignant::AccepteSMS() const
{
    const TypeRessource* r = Article();
    // Without a record consent is refused, which makes SMSValide false before the number is looked
    // at.
    return r && r->AvecReceptionSMS;
}

uint32_t TDestinataireEnseignant::RangAffichage() const
{
    // The index is asked for a rank only when the number has a record.
    return Article() ? InfosPublipostage()->Base()->XiRessource()->FIndexParGenreEtNomEtPrenomEtCode->RangDuNumero(
                           NumeroRessource())
                     : 0;
}

QString TDestinataireEnseignant::Nom() const
{
    const TypeRessource* r = Article();
    // The kind is tested for the name alone: a resource of another kind still answers its e-mail
    // address and mobile number.
    if (!r || r->Genre != TypeGenreRessource::Professeur) {
        return QString();
    }
    if (r->Nom.isEmpty() || r->Prenom.isEmpty()) {
        // At least one part is empty here, so joining them gives the other part alone, or empty
        // text when both are missing.
        return r->Nom + r->Prenom;
    }
    return r->Nom + QLatin1Char(' ') + r->Prenom;
}

// ---- Students ----

TDestinataireEtudiant::TDestinataireEtudiant(TInfosPublipostage* AInfos, uint32_t ANumero) : TDestinataire(AInfos)
{
    SetNumeroRessource(ANumero);
}

const TypeEleve* TDestinataireEtudiant::Article() const
{
    return publipostage::ArticleParNumero<TypeEleve>(InfosPublipostage()->Base()->XiEleve(), NumeroRessource());
}

Possede<TDestinataire> TDestinataireEtudiant::Copier() const
{
    auto c = FairePossede<TDestinataireEtudiant>(InfosPublipostage(), NumeroRessource());
    CopierDans(*c);
    return c;
}

QString TDestinataireEtudiant::EMail() const
{
    const TypeEleve* e = Article();
    return e ? e->Email : QString();
}

QString TDestinataireEtudiant::TelSMSIndicatif() const
{
    const TypeEleve* e = Article();
    return e ? IndicatifInternational(e->Telephone.Portable.Indicatif) : QString();
}

QString TDestinataireEtudiant::TelSMSNumero() const
{
    const TypeEleve* e = Article();
    return e ? NumeroSansSeparateurs(e->Telephone.Portable.Numero) : QString();
}

bool TDestinataireEtudiant::AccepteSMS() const
{
    const TypeEleve* e = Article();
    return e && e->AvecReceptionSMS;
}

uint32_t TDestinataireEtudiant::RangAffichage() const
{
    return Article() ? InfosPublipostage()->Base()->XiEleve()->FIndexParNomPrenomEtDateNaissance->RangDuNumero(
                           NumeroRessource())
                     : 0;
}

QString TDestinataireEtudiant::Nom() const
{
    const TypeEleve* e = Article();
    if (!e) {
        return QString();
    }
    // Only the first name decides on the blank, so a student without one gets the name with
    // nothing trailing.
    return e->Prenom.isEmpty() ? e->Nom : e->Nom + QLatin1Char(' ') + e->Prenom;
}

// ---- Parents ----

TDestinataireResponsable::TDestinataireResponsable(TInfosPublipostage* AInfos, uint32_t ANumero)
    : TDestinataire(AInfos)
{
    SetNumeroRessource(ANumero);
}

TDestinataireResponsable* TDestinataireResponsable::Creer(TInfosPublipostage& AInfos, uint32_t ANumero,
                                                          uint32_t ANumeroEtudiant)
{
    // The run takes ownership and answers the recipient as its base type. The cast back is valid
    // because the object is made as a TDestinataireResponsable in this same statement; the caller
    // receives a pointer it must not delete.
    auto* d = static_cast<TDestinataireResponsable*>(
        AInfos.AjouterDestinataire(FairePossede<TDestinataireResponsable>(&AInfos, ANumero)));
    // The mark for no student is the greatest uint32_t, not 0, so passing 0 does create a context
    // for student number 0.
    if (ANumeroEtudiant != SansEtudiant) {
        // The run creates and owns the context; the parent only stores the pointer, which
        // FindContexte later returns.
        d->AjouterContexte(AInfos.CreerContexte<TContextePublipostageEtudiant>(ANumeroEtudiant));
    }
    return d;
}

const TypeResponsable* TDestinataireResponsable::Article() const
{
    return publipostage::ArticleParNumero<TypeResponsable>(InfosPublipostage()->Base()->XiResponsable(), NumeroRessource());
}

Possede<TDestinataire> TDestinataireResponsable::Copier() const
{
    auto c = FairePossede<TDestinataireResponsable>(InfosPublipostage(), NumeroRessource());
    // The student context does not follow: on the copy of a parent made by Creer, FindContexte
    // gives null until a context is added to it.
    CopierDans(*c);
    return c;
}

QString TDestinataireResponsable::EMail() const
{
    const TypeResponsable* r = Article();
    return r ? r->EMail : QString();
}

QString TDestinataireResponsable::TelSMSIndicatif() const
{
    const TypeResponsable* r = Article();
    return r ? IndicatifInternational(r->TelephonePortable.Indicatif) : QString();
}

QString TDestinataireResponsable::TelSMSNumero() const
{
    const TypeResponsable* r = Article();
    return r ? NumeroSansSeparateurs(r->TelephonePortable.Numero) : QString();
}

bool TDestinataireResponsable::AccepteSMS() const
{
    const TypeResponsable* r = Article();
    // Consent is read from SMSAutorise here, where teachers and students have AvecReceptionSMS.
    return r && r->SMSAutorise;
}

uint32_t TDestinataireResponsable::RangAffichage() const
{
    return Article() ? InfosPublipostage()->Base()->XiResponsable()->IndexParNomPrenomAdresseEtCivilite()->RangDuNumero(
                           NumeroRessource())
                     : 0;
}

QString TDestinataireResponsable::Nom() const
{
    const TypeResponsable* r = Article();
    // A parent is named by the Nom field alone, without the first name that the two other kinds
    // append.
    return r ? r->Nom : QString();
}

} // namespace orv
