/*
 * Gathers the outcome of each article of an array operation and turns the whole into one result
 * that can be sent. TraiterException reduces an exception to a result and hands it to
 * TraiterResultat, which keeps it as a child and files the article's number under failures,
 * cancellations or both, or else counts a success. The error and cancellation answers are worked
 * out from those lists and that count, not from the children, while DonnerResultat looks at the
 * children. Serialisation swaps article numbers for idents through FTableXi, so the table has to
 * be set before writing.
 */
#include "values/conteneurs/ResultatOperationTableau.h"

#include "core/serialisation/ContexteSerialisation.h"
#include "core/serialisation/Erreur.h"
#include "core/serialisation/Formatter.h"
#include "core/serialisation/Messages.h"
#include "core/serialisation/Stream.h"

namespace orv {

namespace {

// 0 (no article) travels as 0 and never asks the table; without a table numbers travel as
// they are.
uint32_t VersIdent(const ITableArticlesXi* ATable, uint32_t ANumero)
{
    return (ATable && ANumero != 0) ? ATable->NumeroEnIdentEx(ANumero) : ANumero;
}

uint32_t VersNumero(const ITableArticlesXi* ATable, uint32_t AIdent)
{
    return (ATable && AIdent != 0) ? ATable->IdentEnNumeroEx(AIdent) : AIdent;
}

void EcrireListe(IFormatter* AFormatter, const ITableArticlesXi* ATable, const ListeCardinal& AListe)
{
    AFormatter->WriteInteger(AListe.Count());
    for (uint32_t n : AListe)
        AFormatter->WriteCardinal(VersIdent(ATable, n));
}

// False when the stream failed without raising. A count that cannot be right (negative, or
// more cardinals than bytes left) is a read error, never an allocation.
bool LireListe(IFormatter* AFormatter, const ITableArticlesXi* ATable, ListeCardinal& AListe)
{
    // The count is checked before the list is touched, so a refused count leaves AListe as it was;
    // a failure later in the loop leaves it partly filled. Without a stream to measure, just the
    // sign is checked.
    int32_t nombre = 0;
    if (AFormatter->ReadInteger(nombre) < 0)
        return false;
    const TStream* flux = AFormatter->GetStream();
    if (nombre < 0 || (flux && nombre > flux->GetSize() - flux->GetPosition())) {
        if (AFormatter->GetWithExceptions())
            throw EReadError(serialisation::MsgErreurLectureFlux());
        return false;
    }
    AListe.Vider();
    AListe.FixerCapacite(nombre);
    for (int32_t i = 0; i < nombre; ++i) {
        uint32_t ident = 0;
        if (AFormatter->ReadCardinal(ident) < 0)
            return false;
        AListe.Ajouter(VersNumero(ATable, ident));
    }
    return true;
}

} // namespace


bool TResultatOperationTableau::TraiterException(Exception& E, uint32_t ANumero, TypeOptionOperationTableau AOption)
{
    // An exception that carries a result gives that very object, so its cancellation flag and
    // children survive; a plain one, or one carrying nothing, becomes a TErreur holding its
    // message.
    IPtr<IResultat> resultat;
    if (auto* avecResultat = dynamic_cast<IExceptionAvecResultat*>(&E))
        resultat = avecResultat->GetResultat();
    if (!resultat)
        resultat = CreerPartage<TErreur>(E.Message());
    TraiterResultat(resultat.get(), ANumero, AOption);
    return true;
}

bool TResultatOperationTableau::TraiterResultat(IResultat* AResultat, uint32_t ANumero, TypeOptionOperationTableau AOption)
{
    if (!AResultat) {
        ++FNombreSucces;
        return true;
    }
    // A collector handed its own pointer must not become its own child. The cast by way of
    // TResultat takes the same path to IResultat as DonnerResultat.
    if (AResultat != static_cast<IResultat*>(static_cast<TResultat*>(this)))
        Add(AResultat);
    const bool erreur = AResultat->GetEstUneErreur();
    const bool annulation = AResultat->GetEstAnnulation();
    // One result can be both: a cancellation that is also an error puts the number in both lists,
    // which GetEstAnnulation relies on. Both are filed before the raise below, so the raised
    // collector already names this article. A cancellation that is no error does not raise.
    if (annulation)
        AjouterAnnulation(ANumero);
    if (erreur) {
        AjouterEchec(ANumero);
        if (AOption == TypeOptionOperationTableau::OOT_AnnulerSiErreur)
            DeclencherException();
    }
    if (erreur || annulation)
        return false;
    ++FNombreSucces;
    return true;
}

bool TResultatOperationTableau::DonnerResultat(IPtr<IResultat>& AResultat, TypeOptionOperationTableau AOption)
{
    // Children decide, not the lists: a success that came with a result object is enough for the
    // collector to be returned.
    if (AOption == TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces || NombreFils() > 0) {
        AResultat = static_cast<IResultat*>(static_cast<TResultat*>(this));
        return true;
    }
    AResultat.reset();
    return false;
}

void TResultatOperationTableau::AjouterSucces(uint32_t)
{
    ++FNombreSucces;
}

void TResultatOperationTableau::AjouterEchec(uint32_t ANumero)
{
    FEchecs.Ajouter(ANumero);
}

void TResultatOperationTableau::AjouterAnnulation(uint32_t ANumero)
{
    FAnnulations.Ajouter(ANumero);
}

bool TResultatOperationTableau::GetEstUneErreur()
{
    return FEchecs.Count() > 0;
}

bool TResultatOperationTableau::GetEstAnnulation()
{
    // With failures {1, 2} and cancellations {1}, article 2 failed for another reason, so the
    // whole is an error and not a cancellation.
    if (FNombreSucces != 0 || FAnnulations.Count() == 0)
        return false;
    for (uint32_t n : FEchecs)
        if (!FAnnulations.Contient(n))
            return false;
    return true;
}

void TResultatOperationTableau::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    TResultat::SerialiserTout(AFormatter, AFormat);
    AFormatter->WriteString(FTableXi ? FTableXi->NomDonnees() : QString());
    AFormatter->WriteInteger(FNombreSucces);
    EcrireListe(AFormatter, FTableXi, FEchecs);
    EcrireListe(AFormatter, FTableXi, FAnnulations);
}

void TResultatOperationTableau::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    const IPtr<IContexteSerialisation> contexte = AFormatter->GetContexte();
    TResultat::DeserialiserTout(AFormatter, AFormat);
    QString nom;
    if (AFormatter->ReadString(nom) < 0)
        return;
    // A table from before the read must not translate these idents. When the name is empty or
    // unknown to the context, the lists keep the values as read. This must come before the lists,
    // which are converted as they arrive.
    FTableXi = nullptr;
    if (contexte && !nom.isEmpty())
        FTableXi = dynamic_cast<ITableArticlesXi*>(contexte->GetObjetConnu(nom));
    if (AFormatter->ReadInteger(FNombreSucces) < 0)
        return;
    // The lists follow each other in the stream, so the second is read only if the first was read
    // whole.
    if (LireListe(AFormatter, FTableXi, FEchecs))
        LireListe(AFormatter, FTableXi, FAnnulations);
}

// The meta-classes of the classes of ResultatOperationTableau.h, made here once.
ORV_META_CLASSE_DEFINIE(TResultatOperationTableau, TResultat)

} // namespace orv
