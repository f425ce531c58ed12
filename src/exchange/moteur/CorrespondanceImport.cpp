/*
 * Hands source values to the bound import fields and answers which fields a set of bindings still
 * needs. Entries stay sorted by AnsiCompareText, which the binary search in BorneInferieure relies
 * on and PlaceNouvelleEntree preserves. Chercher tries a hash of exact names before that search;
 * the hash stores positions, so EntreesChangees must drop it whenever the entries change.
 */
#include "exchange/moteur/CorrespondanceImport.h"

#include "exchange/moteur/ChampImport.h"
#include "exchange/moteur/ExceptionsImportExport.h"
#include "exchange/moteur/Messages.h"
#include "platform/rtl/Locale.h"

#include <new>

namespace orv {

TCorrespondanceImport::TCorrespondanceImport(bool AAutoCorrection) : FAutoCorrection(AAutoCorrection) {}

TCorrespondanceImport::~TCorrespondanceImport() = default;

bool TCorrespondanceImport::NotifierDonneeImport(const QString& AChampSource, const TOptionsFormatImportExport& AFormat,
                                                 const QVariant& AData)
{
    auto* champ = dynamic_cast<TChampImport*>(GetAssocie(AChampSource));
    if (champ == nullptr)
        return false;
    try {
        champ->SetFrom(AData, AFormat, FAutoCorrection);
    } catch (const EExceptionImportExport&) {
        throw;
    } catch (const Exception& e) {
        throw EWrappeurExceptionChampImportExport(AChampSource, e.Message());
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& e) {
        throw EWrappeurExceptionChampImportExport(AChampSource, QString::fromUtf8(e.what()));
    }
    return true;
}

bool TCorrespondanceImport::ConcerneChamp(const TChampImportExport* AChamp) const
{
    if (AChamp == nullptr)
        return false;
    // Climbs from each bound field to its ancestors, so a bound TEL also concerns CONTACT and
    // RESP.
    for (const TEntree& e : FListe)
        for (const TChampImportExport* c = e.Champ; c != nullptr; c = c->PereComposite())
            if (c == AChamp)
                return true;
    return false;
}

bool TCorrespondanceImport::RequiertChamp(const TChampImportExport* AChamp) const
{
    if (AChamp == nullptr)
        return false;
    const TChampImportExport* pere = AChamp->PereComposite();
    // A mandatory field counts only if its parent is itself required; the recursion climbs until a
    // top-level field or a failing rule ends it.
    if (AChamp->EstObligatoire())
        return pere == nullptr || RequiertChamp(pere);
    if (AChamp->EstComposite()) {
        if (ConcerneChamp(AChamp) && AChamp->AUnFilsDirectObligatoire())
            return true;
        return pere != nullptr && pere->EstObligatoire() && !ConcerneChamp(pere);
    }
    // An optional leaf is required only as one of the alternatives of a required group, which has
    // no mandatory field of its own.
    return pere != nullptr && RequiertChamp(pere) && !pere->AUnFilsDirectObligatoire();
}

bool TCorrespondanceImport::ChampEstManquant(const TChampImportExport* AChamp) const
{
    if (!RequiertChamp(AChamp) || ConcerneChamp(AChamp))
        return false;
    // In a required group of ID and NOM with only ID bound, NOM is still required, but the group
    // is concerned, so NOM is not missing.
    const TChampImportExport* pere = AChamp->PereComposite();
    if (pere == nullptr || !RequiertChamp(pere) || pere->AUnFilsDirectObligatoire())
        return true;
    // One field of a required group of alternatives: missing only while the group has none.
    return !ConcerneChamp(pere);
}

int32_t TCorrespondanceImport::BorneInferieure(const QString& ANom) const
{
    // With A, C, E and the name D, the bounds go from 0..3 to 2..3 to 2..2, so D belongs at 2. The
    // result equals the number of entries when all of them sort before the name.
    int32_t bas = 0;
    int32_t haut = NbChampsSources();
    while (bas < haut) {
        const int32_t milieu = bas + (haut - bas) / 2;
        if (AnsiCompareText(FListe[static_cast<size_t>(milieu)].Nom, ANom) < 0)
            bas = milieu + 1;
        else
            haut = milieu;
    }
    return bas;
}

int32_t TCorrespondanceImport::Chercher(const QString& ANom) const
{
    // With three entries, the first three searches after a change use collation alone and the
    // fourth builds the hash.
    if (!FIndexExactValide && ++FRecherchesDepuisChangement > static_cast<int64_t>(FListe.size())) {
        FIndexExact.clear();
        for (size_t i = 0; i < FListe.size(); ++i)
            FIndexExact.insert(FListe[i].Nom, static_cast<int32_t>(i));
        FIndexExactValide = true;
    }
    if (FIndexExactValide) {
        const auto exact = FIndexExact.constFind(ANom);
        if (exact != FIndexExact.constEnd())
            return exact.value();
    }
    // A miss in the hash is not final, since the name may differ only by case.
    const int32_t i = BorneInferieure(ANom);
    if (i < NbChampsSources() && AnsiCompareText(FListe[static_cast<size_t>(i)].Nom, ANom) == 0)
        return i;
    return -1;
}

int32_t TCorrespondanceImport::PlaceNouvelleEntree(const QString& ANom) const { return BorneInferieure(ANom); }

void TCorrespondanceImport::VerifierNouvelleEntree(const QString& ANom) const
{
    if (Chercher(ANom) >= 0)
        throw EListError(QString::fromUtf8(MessagesMoteurImportExport::Doublons));
}

void TCorrespondanceImport::EntreesChangees()
{
    FIndexExactValide = false;
    FRecherchesDepuisChangement = 0;
}

} // namespace orv
