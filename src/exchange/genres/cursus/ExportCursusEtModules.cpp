/*
 * Flattens the cursus, their modules, labels and subject contributions into an ordered list of
 * lines, then fills the export fields from one line at a time. InitialiserExport builds the whole
 * list in FListeTriplet, as record numbers only, and resets the position and counters, so it must
 * run before ProchainTupleExport. The latter moves FCptData forward and reads the records again by
 * number to set the values. The duration columns depend on the base: DeclarerChampsDeBase pairs
 * each typology with its field in FDurees, which is then used for every line.
 */
#include "exchange/genres/cursus/ExportCursusEtModules.h"

#include "domain/cursus/ApportCursus.h"
#include "domain/cursus/Cursus.h"
#include "domain/cursus/MatiereCursus.h"
#include "domain/cursus/RelationCursusModule.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "exchange/champs/ChampExportInteger.h"
#include "exchange/champs/ChampExportString.h"
#include "exchange/genres/cursus/Messages.h"
#include "exchange/moteur/CibleExport.h"
#include "exchange/ov/champs/ChampExportDureeOV.h"
#include "platform/rtl/Locale.h"
#include "runtime/application/Progression.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace orv {

ORV_META_CLASSE_DEFINIE(TExportCursusEtModules, TExportOV)

namespace {

// The articles of a cursus or module table by label, then code.
template <class TTable, class TArticle>
std::vector<uint32_t> ParLibelleEtCode(TTable* ATable, std::vector<uint32_t> ANumeros)
{
    // Records are read once, before the sort, so that the comparison needs no table access. A
    // number whose record can't be read is dropped from the result.
    std::vector<std::pair<uint32_t, TArticle>> articles;
    for (const uint32_t n : ANumeros) {
        TArticle a;
        if (ATable->TryGet(n, a))
            articles.emplace_back(n, a);
    }
    // The code decides only between equal labels; when both are equal, the stable sort keeps the
    // incoming order.
    std::stable_sort(articles.begin(), articles.end(), [](const auto& A, const auto& B) {
        const int libelle = CompareTextFr(A.second.Libelle, B.second.Libelle);
        return libelle != 0 ? libelle < 0 : CompareTextFr(A.second.Code, B.second.Code) < 0;
    });
    std::vector<uint32_t> numeros;
    for (const auto& [n, a] : articles)
        numeros.push_back(n);
    return numeros;
}

} // namespace

QString NomChampTypologie(const QString& ANomTypologie)
{
    // Works on a copy, since remove edits the string in place: "Cours~magistral" gives
    // "TYPE_Coursmagistral".
    return QStringLiteral("TYPE_") + QString(ANomTypologie).remove(u'~');
}

TExportCursusEtModules::TExportCursusEtModules() = default;

TExportCursusEtModules::~TExportCursusEtModules() = default;

void TExportCursusEtModules::DeclarerChamps()
{
    TExportOV::DeclarerChamps();
    // The field class is deduced from the member pointer, so the type declared in the header
    // decides what is created: an integer field for FMatECTS, string fields for the others. The
    // order of the calls below is the order of the fields.
    const auto champ = [this]<class T>(T*& AChamp, const char* ANom, const TResourceString& AColonne) {
        AChamp = AjouterChampType(Creer<T>(QString::fromLatin1(ANom), LoadResString(AColonne), false));
    };
    champ(FNumero, "NUMERO", GenresCursus_RS_ColNUMERO);
    champ(FCurCode, "CURCODE", GenresCursus_RS_ColCURCODE);
    champ(FCurNom, "CURNOM", GenresCursus_RS_ColCURNOM);
    champ(FModCode, "MODCODE", GenresCursus_RS_ColMODCODE);
    champ(FModNom, "MODNOM", GenresCursus_RS_ColMODNOM);
    champ(FNature, "NATURE", GenresCursus_RS_ColNATURE);
    champ(FMatCode, "MATCODE", GenresCursus_RS_ColMATCODE);
    champ(FMatNom, "MATNOM", GenresCursus_RS_ColMATNOM);
    champ(FMatId, "MATID", GenresCursus_RS_ColMATID);
    champ(FMatECTS, "MATECTS", GenresCursus_RS_ColMATECTS);
}

void TExportCursusEtModules::DeclarerChampsDeBase()
{
    // The pointers kept here belong to the former base's fields, so they go before new ones are
    // declared. Without a base the list stays empty and no duration column exists.
    FDurees.clear();
    if (const TBaseXiOV* base = XiBase(); base != nullptr && base->XiTypologieCours() != nullptr)
        for (const uint32_t t : base->XiTypologieCours()->NumerosArticlesSaufTypologieAucunTriesParNom()) {
            TypeTypologieCours typologie;
            if (!base->XiTypologieCours()->TryGet(t, typologie))
                continue;
            // Only the reference name loses the "~"; the column title takes the typology's name
            // unchanged.
            FDurees.emplace_back(
                t, AjouterChampType(Creer<TChampExportDureeOV>(NomChampTypologie(typologie.Nom), typologie.Nom, false)));
        }
}

// The module is the element read when AModule is not 0, otherwise the cursus is; ACursus is still
// recorded in each line. Returns true when at least one contribution was added, which is also the
// only case where the list grows.
bool TExportCursusEtModules::AjouterApports(uint32_t ACursus, uint32_t AModule)
{
    TXiMatiereCursus* apports = Base().XiMatiereCursus();
    const TypeGenreApport genre = AModule != 0 ? TypeGenreApport::ApportModule : TypeGenreApport::ApportCursus;
    std::set<uint32_t> libelles;
    bool avecLignes = false;
    for (const uint32_t n : apports->NumerosArticlesDElementNumeroEtGenre(AModule != 0 ? AModule : ACursus, genre)) {
        TypeMatiereCursus apport;
        if (!apports->TryGet(n, apport))
            continue;
        // A label gets its own line once per element, just before the first contribution that
        // bears it. With S1 and S2 both under "Langues", the lines are Langues, S1, S2.
        if (apport.NumeroLibelle != 0 && libelles.insert(apport.NumeroLibelle).second)
            FListeTriplet.push_back({ACursus, AModule, apport.NumeroLibelle, 0});
        FListeTriplet.push_back({ACursus, AModule, apport.NumeroLibelle, n});
        avecLignes = true;
    }
    return avecLignes;
}

void TExportCursusEtModules::InitialiserExport(TCibleExport&)
{
    FCptData = -1;
    FListeTriplet.clear();
    TBaseXiOV& b = Base();
    // An absent list accepts every number, whereas a list that is present but empty accepts none.
    const auto candidat = [](const std::optional<std::vector<uint32_t>>& ACandidats, uint32_t ANumero) {
        return !ACandidats || std::find(ACandidats->begin(), ACandidats->end(), ANumero) != ACandidats->end();
    };
    const bool tous = SurExportAutomatique();
    std::set<uint32_t> modulesEcrits;
    for (const uint32_t c : ParLibelleEtCode<TXiCursus, TypeCursus>(b.XiCursus(), b.XiCursus()->NumerosArticles())) {
        // The modules of a cursus skipped here are not marked as written, so the second loop can
        // still export them, with empty cursus columns.
        if (!tous && !candidat(FCursusCandidats, c))
            continue;
        const size_t avant = FListeTriplet.size();
        // The modules of an accepted cursus are not filtered by FModulesCandidats; that list acts
        // only in the second loop.
        for (const uint32_t m :
             ParLibelleEtCode<TXiModule, TypeModule>(b.XiModule(), b.XiRelationCursusModule()->NumerosModulesDeCursusNumero(c)))
            if (AjouterApports(c, m))
                modulesEcrits.insert(m);
        (void)AjouterApports(c, 0);
        // Nothing was added for this cursus, so a line of its own keeps it in the export.
        if (FListeTriplet.size() == avant)
            FListeTriplet.push_back({c, 0, 0, 0});
    }
    for (const uint32_t m : ParLibelleEtCode<TXiModule, TypeModule>(b.XiModule(), b.XiModule()->NumerosArticles())) {
        if ((!tous && !candidat(FModulesCandidats, m)) || modulesEcrits.contains(m))
            continue;
        if (!AjouterApports(0, m))
            FListeTriplet.push_back({0, m, 0, 0});
    }
    // The first line has no predecessor to compare with, so it takes these values as they are:
    // 1.1.1.
    FCptCursus = FCptModule = FCptApport = 1;
    if (FProgression) {
        FProgression->SetValeurMax(uint32_t(FListeTriplet.size()));
        FProgression->SetValeur(0);
    }
}

bool TExportCursusEtModules::ProchainTupleExport(TCibleExport&, TCorrespondanceExport&)
{
    ++FCptData;
    if (FCptData >= int32_t(FListeTriplet.size()))
        return false;
    const TCursusModuleApport& ligne = FListeTriplet[size_t(FCptData)];
    // A change at one level restarts the levels below it. Lines (C,M), (C,M), (C,M), (C,none),
    // (none,N) give 1.1.1, 1.1.2, 1.1.3, 1.2.1, 2.1.1. Modules without a cursus share the number 0
    // and so count as the modules of one further cursus.
    if (FCptData > 0) {
        const TCursusModuleApport& precedente = FListeTriplet[size_t(FCptData - 1)];
        if (ligne.NumCursus != precedente.NumCursus) {
            ++FCptCursus;
            FCptModule = FCptApport = 1;
        } else if (ligne.NumModule != precedente.NumModule) {
            ++FCptModule;
            FCptApport = 1;
        } else {
            ++FCptApport;
        }
    }
    FNumero->SetVal(QStringLiteral("%1.%2.%3").arg(FCptCursus).arg(FCptModule).arg(FCptApport));
    TBaseXiOV& b = Base();
    TypeCursus cursus;
    const bool avecCursus = ligne.NumCursus != 0 && b.XiCursus()->TryGet(ligne.NumCursus, cursus);
    FCurNom->SetVal(avecCursus ? cursus.Libelle : QString());
    FCurCode->SetVal(avecCursus ? cursus.Code : QString());
    TypeModule module;
    const bool avecModule = ligne.NumModule != 0 && b.XiModule()->TryGet(ligne.NumModule, module);
    FModNom->SetVal(avecModule ? module.Libelle : QString());
    FModCode->SetVal(avecModule ? module.Code : QString());
    // The fields keep their values from one line to the next, and the branches below don't set
    // them all: without this reset a label line would show the previous subject's code and
    // durations.
    for (TChampExportString* c : {FMatNom, FMatCode, FMatId, FNature})
        c->SetVal(QString());
    FMatECTS->SetVal(0);
    for (const auto& [typologie, champ] : FDurees)
        champ->SetEnCentiemeHeure(0);
    // A contribution line may carry a label number too, so only the missing contribution tells a
    // label line apart.
    if (ligne.NumMatiere == 0 && ligne.NumLibelle != 0) {
        // The label line carries the nature that opens a label on reading, so that an exported
        // file read back gives its labels again.
        TypeLibelleMatiereCursus libelle;
        if (b.XiLibelleMatiereCursus()->TryGet(ligne.NumLibelle, libelle)) {
            // The column holds whole numbers; a half is rounded away from zero, so 2.5 gives 3.
            FMatECTS->SetVal(int32_t(std::lround(libelle.ECTS)));
            FMatNom->SetVal(libelle.Libelle);
            FNature->SetVal(QStringLiteral("Obligatoire à choix"));
        }
    } else if (ligne.NumMatiere != 0) {
        TypeMatiereCursus apport;
        if (b.XiMatiereCursus()->TryGet(ligne.NumMatiere, apport)) {
            FMatECTS->SetVal(int32_t(std::lround(apport.ECTS)));
            FNature->SetVal(apport.Nature == TypeNatureApport::NA_AuChoix ? QStringLiteral("AuChoix") : QStringLiteral("Obligatoire"));
            TypeMatiere matiere;
            // If the subject can't be read, the line still goes out with its credits and nature,
            // its name columns left blank.
            if (b.XiMatiere()->TryGet(apport.NumeroMatiere, matiere)) {
                FMatNom->SetVal(matiere.Libelle);
                FMatCode->SetVal(matiere.CodeMatiere);
                FMatId->SetVal(matiere.Identifiant);
            }
            for (const uint32_t a : b.XiApportCursus()->NumerosArticlesDeMatiereCursusNumero(ligne.NumMatiere)) {
                TypeApportCursus quotite;
                if (!b.XiApportCursus()->TryGet(a, quotite))
                    continue;
                // Durations are in hundredths of an hour: 150 shows as 1h30. A typology without a
                // field in FDurees is ignored.
                for (const auto& [typologie, champ] : FDurees)
                    if (typologie == quotite.NumeroType)
                        champ->SetEnCentiemeHeure(quotite.QuotiteMatiere);
            }
        }
    }
    // The position is zero-based, so adding 1 brings the progress to its maximum on the last line.
    if (FProgression)
        FProgression->SetValeur(uint32_t(FCptData + 1));
    return true;
}

QStringList TExportCursusEtModules::GetNomRefChampsParNomColonneAffichage(const QString& ANomColonne) const
{
    if (ANomColonne == u"ColModuleCode")
        return {QStringLiteral("MODCODE")};
    if (ANomColonne == u"ColModuleLibelle")
        return {QStringLiteral("MODNOM")};
    if (ANomColonne == u"ColCursusCode")
        return {QStringLiteral("CURCODE")};
    if (ANomColonne == u"ColCursusLibelle")
        return {QStringLiteral("CURNOM")};
    // Any other column, or a name in different case, has no matching field here.
    return {};
}

} // namespace orv
