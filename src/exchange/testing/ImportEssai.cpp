/*
 * Gives the import engine a fixed tree of text fields and records how it is driven. The overridden
 * steps write their names to Journal, and ValiderTuple also asks Refuser for a verdict and adds
 * the accepted codes to Acceptes. Nothing here empties Acceptes, so a second run on the same
 * object adds to the first one's.
 */
#include "exchange/testing/ImportEssai.h"

namespace orv::test {

namespace {

Possede<TChampImportExport> Texte(const char* ANom, bool AObligatoire)
{
    return Creer<TChampImportTexteEssai>(QString::fromUtf8(ANom), AObligatoire);
}

} // namespace

void TImportEssai::DeclarerChamps()
{
    AjouterChamp(Texte("CODE", true));
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("IDOUNOM"),
                                                     ListeChamps(Texte("ID", false), Texte("NOM", false)), true));
    // Inner groups are built before their parent and moved into it, so voie and contact must not
    // be used after that.
    auto voie = TChampImportExport::CreateComposite(QStringLiteral("VOIE"),
                                                    ListeChamps(Texte("RUE", false), Texte("LIEUDIT", false)), true);
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("ADRESSE"),
                                                     ListeChamps(std::move(voie), Texte("VILLE", false)), false));
    auto contact = TChampImportExport::CreateComposite(QStringLiteral("CONTACT"),
                                                       ListeChamps(Texte("TEL", true), Texte("MAIL", false)), false);
    AjouterChamp(TChampImportExport::CreateComposite(QStringLiteral("RESP"),
                                                     ListeChamps(Texte("RESP_NOM", true), std::move(contact)), true));
}

TChampImportTexteEssai* TImportEssai::Champ(const QString& ANom) const
{
    return dynamic_cast<TChampImportTexteEssai*>(ChercherChampParNomRef(ANom));
}

void TImportEssai::Noter(const QString& AEtape)
{
    if (Journal != nullptr)
        Journal->append(AEtape);
}

void TImportEssai::InitialiserImport(TCorrespondanceImport&) { Noter(QStringLiteral("InitialiserImport")); }

// Only the step is noted: no data go anywhere.
void TImportEssai::ValiderEtTransfererImport(TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    Noter(QStringLiteral("ValiderEtTransfererImport"));
}

bool TImportEssai::ValiderTuple(int32_t ANumeroLigne, TCorrespondanceImport&, const TypeHandlerImportExport&)
{
    Noter(QStringLiteral("ValiderTuple %1").arg(ANumeroLigne));
    // Without Refuser each tuple is accepted. The step is noted before this test, so a refused
    // tuple is in Journal but not in Acceptes.
    if (Refuser && Refuser(ANumeroLigne))
        return false;
    // Tuple 3 with the code "A1" is kept as "3:A1".
    Acceptes.append(QStringLiteral("%1:%2").arg(ANumeroLigne).arg(Champ(QStringLiteral("CODE"))->Val));
    return true;
}

void TImportEssai::FinaliserImport() { Noter(QStringLiteral("FinaliserImport")); }

} // namespace orv::test
