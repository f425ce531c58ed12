/*
 * Exports subjects as a pull loop: InitialiserExport fixes the list of subject numbers for the
 * run, then each call of ProchainTupleExport moves to the next line and leaves its values in the
 * fields, until it returns false. Two counters hold the position, FCptData for the subject (from
 * 1, 0 before the first line) and FNumSousLigne for the line within it. Remplir reads the
 * subject's record on its first line only. The fields must have been declared, and the base set,
 * before the run is initialised.
 */
#include "exchange/genres/matieres/ExportMatiere.h"

#include "domain/matieres/Matiere.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/champs/ChampExportDouble.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/matieres/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/moteur/CorrespondanceExport.h"
#include "exchange/moteur/OptionsFormatImportExport.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "exchange/ov/champs/ChampsFamillesOV.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"

#include <unordered_set>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportMatiere, TExportOV)

bool AvecCoefficientsMatieres(const TBaseXiOV* ABase)
{
    // A missing base or missing parameters count as the option being off, so callers may pass
    // null.
    return ABase != nullptr && ABase->ParametresConfiguration() != nullptr &&
           ABase->ParametresConfiguration()->FActivationCFA;
}

TExportMatiere::TExportMatiere() = default;

TExportMatiere::~TExportMatiere() = default;

void TExportMatiere::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // T is deduced from the member's pointer type, so the type declared in the header decides
    // which kind of field is created.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresMatieres_RS_ColNUMERO);
    champ(FIdent, "ID_EXT", GenresMatieres_RS_ColID_EXT);
    champ(FCode, "CODE", GenresMatieres_RS_ColCODE);
    champ(FLibelle, "LIBELLE", GenresMatieres_RS_ColLIBELLE);
    champ(FLibLong, "LIBLONG", GenresMatieres_RS_ColLIBLONG);
    // Created apart from the others because its constructor also takes the kind of families to
    // export.
    FFamille = AjouterChampType(Creer<TChampExportFamillesOV>(QStringLiteral("FAMILLES"), LoadResString(GenresMatieres_RS_ColFAMILLES),
                                                              TypeGenreFamilles::GF_Matieres));
    champ(FMHJ, "MHJ", GenresMatieres_RS_ColMHJ);
    champ(FMHH, "MHH", GenresMatieres_RS_ColMHH);
    // Declared before any base is known: the dialogs offer it only on a base with the
    // apprenticeship centre's option on, and a run over another base writes 0.
    champ(FCoeff, "COEFF", GenresMatieres_RS_ColCOEFF);
    FCoeff->SetValDefaut(0);
}

void TExportMatiere::InitialiserExport(TCibleExport& ACible)
{
    // A borrowed pointer, read again for each line, so the options must outlive the run. It may be
    // null, which is tested wherever it is used.
    FOptions = ACible.GetOptionsFormat();
    FCptData = 0;
    FNumSousLigne = 1;
    FListeMatiere.clear();
    // Read once, so the whole run follows one answer. With the option on, a stored 150 is written
    // as 1.5; with it off, 0.
    FAvecCoefficient = AvecCoefficientsMatieres(&Base());
    FFamille->SetXiBase(&Base());
    TXiMatiere* table = Base().XiMatiere();
    // The table walked in its order by label and code, whatever the subjects' numbers: every
    // subject unattended, else those handed in (each once).
    const std::unordered_set<uint32_t> extraites(FMatieresExtraites.begin(), FMatieresExtraites.end());
    // Walking the index and filtering it keeps its order and drops repeats; a number handed in
    // that the index does not hold is simply not exported.
    for (const uint32_t n : table->FIndexParLibelleEtCodeMatiere->NumerosArticles())
        if (n != table->FNumeroArticleVide && (SurExportAutomatique() || extraites.contains(n)))
            FListeMatiere.push_back(n);
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeMatiere.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportMatiere::ProchainTupleExport(TCibleExport&, TCorrespondanceExport& ACorrespondance)
{
    const bool uneParLigne = FOptions != nullptr && FOptions->OptionListe() == TypeFormatExportListe::tfelUneParLigne;
    // Families take lines of their own only when their field is also mapped to a column; otherwise
    // the extra lines would differ in nothing but their number.
    const bool famillesParLigne = uneParLigne && !ACorrespondance.ChampSourceOf(FFamille).isEmpty();
    if (FCptData == 0) {
        FCptData = 1;
    } else if (famillesParLigne && ++FNumSousLigne <= FFamille->GetNombreLignes()) {
        // Another line of the same subject: its next families.
    } else {
        FNumSousLigne = 1;
        ++FCptData;
    }
    // Also ends the run at once for an empty list, where the first call already gives 1 against a
    // size of 0.
    if (FCptData > int32_t(FListeMatiere.size()))
        return false;
    // Later lines of a subject keep the values set here, and only the current family changes. This
    // must come before the next call, whose GetNombreLignes depends on the families loaded here.
    if (FNumSousLigne == 1)
        Remplir(FListeMatiere[size_t(FCptData - 1)]);
    // The second subject's third line is "2.003". Without one item per line the number is plain
    // "2".
    QString numero = QString::number(FCptData);
    if (uneParLigne)
        numero += QStringLiteral(".%1").arg(FNumSousLigne, 3, 10, QLatin1Char('0'));
    FNumero->SetVal(numero);
    if (famillesParLigne)
        FFamille->SetCurrentFamille(FNumSousLigne - 1);
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData));
    return true;
}

void TExportMatiere::Remplir(uint32_t AMatiere)
{
    const TBaseXiOV& b = Base();
    TypeMatiere m;
    if (!b.XiMatiere()->TryGet(AMatiere, m))
        return;
    FIdent->SetVal(m.Identifiant);
    FCode->SetVal(m.CodeMatiere);
    FLibelle->SetVal(m.Libelle);
    FLibLong->SetVal(m.NomComplet);
    if (FOptions != nullptr)
        FFamille->SetValeur(*FOptions, AMatiere, 0);
    // The daily and weekly maxima are passed as numbers of slots together with the slots in an
    // hour; without time parameters, one slot an hour is assumed.
    const uint32_t parHeure = b.ParametresTemps() != nullptr ? b.ParametresTemps()->PlacesParHeure() : 1;
    FMHJ->SetEnNombreDePlaces(int32_t(m.MaxHeuresJour), parHeure);
    FMHH->SetEnNombreDePlaces(int32_t(m.MaxHeuresHebdo), parHeure);
    // Stored in hundredths.
    FCoeff->SetVal(FAvecCoefficient ? double(m.CoeffCCCA) / 100.0 : 0.0);
}

// Gives at most one field. A column not in the table gives an empty list, and NUMERO has no column
// since it is the line's rank in the export, not data of the subject.
QStringList TExportMatiere::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    static const struct
    {
        const char* Colonne;
        const char* Champ;
    } correspondances[] = {
        {"ColMatiereCode", "CODE"},   {"ColMatiereLibelle", "LIBELLE"},       {"ColMatiereFamille", "FAMILLES"},
        {"ColMatiereCoeff", "COEFF"}, {"ColMatiereMHJ", "MHJ"},               {"ColMatiereMHH", "MHH"},
        {"ColMatiereLibelleLong", "LIBLONG"}, {"ColMatiereIdentifiant", "ID_EXT"},
    };
    for (const auto& c : correspondances)
        if (ANomColonne == QLatin1StringView(c.Colonne))
            return {QString::fromLatin1(c.Champ)};
    return {};
}

} // namespace orv
