/*
 * Gives the wrappers their non-template helpers: the missing-base exception, a base's cursors
 * reached by table class, the check of a created number, and a result's messages as text.
 */
#include "data/acces/Enveloppes.h"

#include "data/acces/Messages.h"
#include "data/acces/TableParClasse.h"
#include "data/xi/XiClientServeur.h"
#include "platform/rtl/Exception.h"
#include "values/conteneurs/EnsembleString.h"

namespace orv::enveloppes {

void LeverAucuneBaseOuverte()
{
    throw EInvalidOperation(acces::MsgAucuneBaseOuverte());
}

bool RendreCourant(TBaseXi& ABase, const QString& ANomTable, uint32_t ANumero)
{
    TXiClientServeur_* table = TableParClasse(ABase, ANomTable);
    // The look-up may find no table, and a table may have no cursor; either way the answer is
    // false.
    TGestionCourant_* curseur = table ? table->GestionCourant() : nullptr;
    return curseur && curseur->Acceder(ANumero);
}

TStatutOu<uint32_t> NumeroCreeDansTable(const TXi& ATable, uint32_t ANumero)
{
    // 0 is tested first, so the table is never asked about it.
    if (ANumero == 0 || !ATable.Existe(ANumero))
        return TStatutOu<uint32_t>::Echec(acces::MsgCreeIntrouvable());
    return ANumero;
}

uint32_t NumeroCourant(TBaseXi& ABase, const QString& ANomTable)
{
    TXiClientServeur_* table = TableParClasse(ABase, ANomTable);
    TGestionCourant_* curseur = table ? table->GestionCourant() : nullptr;
    return curseur ? curseur->Numero() : 0;
}

QString MessagesDesDescendants(IResultat* AResultat)
{
    if (!AResultat)
        return QString();
    // The set merges repeats and sorts: "b", "a", "b" gives "a\r\nb\r\n".
    EnsembleString messages;
    for (const IPtr<IResultat>& r : AResultat->Descendants())
        if (r)
            messages.Ajouter(r->GetStrMessage());
    QString texte;
    for (const QString& m : messages)
        texte += m + QStringLiteral("\r\n");
    return texte;
}

} // namespace orv::enveloppes
