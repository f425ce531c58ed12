/*
 * Turns a refusal by the in-memory table, reported as 0 or false, into an exception, so that a
 * normal return means the change was made.
 */
#include "data/xi/PersistanceBidonPourIdentsAuto.h"

#include "data/xi/ExceptionsXi.h"

namespace orv {

uint32_t TPersistanceBidonPourIdentsAuto::Creer(void* AContenu)
{
    FXi->SetIdent_(AContenu, FXi->GetIdentValide());
    const uint32_t n = FXi->CreerArticle_Untyped(AContenu);
    if (n == 0) {
        // Only the counter steps back; nothing here resets the ident already written into
        // AContenu.
        FXi->DefinirCompteurIdent(FXi->CompteurIdent() - 1);
        throw EExceptionCreationImpossible(FXi);
    }
    return n;
}

void TPersistanceBidonPourIdentsAuto::Modifier(uint32_t ANumero, void* AContenu)
{
    if (!FXi->ModifierArticle_Untyped(ANumero, AContenu))
        throw EExceptionModificationImpossible();
}

void TPersistanceBidonPourIdentsAuto::Detruire(uint32_t ANumero)
{
    if (!FXi->DetruireArticle(ANumero))
        throw EExceptionArticleInexistant(FXi, ANumero);
}

QString TPersistanceBidonPourIdentsAuto::NomDonnee()
{
    return FXi->ClassType().Nom() + QStringLiteral("_tmp");
}

} // namespace orv
