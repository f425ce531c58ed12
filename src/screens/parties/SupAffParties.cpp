/*
 * Builds the merged tables of TD partitions, TDs and options for a set of promotions, and gives
 * the checks, filters and deletions that work on them. Items of several promotions with the same
 * name (and code) share one line, so a line keeps a representative number and the others are found
 * again by name or gathered in the line's set. The promotions are either fixed in the context or
 * asked of the world at each call. The base is read afresh by each method, but the tables change
 * only when they are filled or emptied, so a change in the base calls for a new filling.
 */
#include "screens/parties/SupAffParties.h"

#include "business/effectifs/EffectifCalcule.h"
#include "business/partitions/PartitionRegles.h"
#include "business/ressources/RessourceRegles.h"
#include "business/services/EnveloppesRessources.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "rules/ressources/ClientsMatieres.h"
#include "runtime/traduction/Dictionnaire.h"
#include "runtime/traduction/TxtFormat.h"
#include "screens/parties/MondeParties.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessourcePartition.h"

#include <QStringList>

#include <algorithm>
#include <map>

namespace orv {

namespace {

// Names, and names with codes, compared as the lines merge them: French collation, case ignored.
struct TComparaisonNomParties
{
    // The maps treat two names as one key when neither sorts before the other, which is the same
    // test as MemeNomParties. Both must keep the same comparison, or a line merged here could not
    // be found again by its name.
    bool operator()(const QString& A, const QString& B) const { return CompareTextFr(A, B) < 0; }
};
struct TCleNomCodeParties
{
    QString Nom;
    QString Code;
};
struct TComparaisonNomCodeParties
{
    bool operator()(const TCleNomCodeParties& A, const TCleNomCodeParties& B) const
    {
        // The code counts only between equal names: "TD01" with code A and "TD01" with code B stay
        // two lines, while the same pair met in two promotions falls on one.
        const int n = CompareTextFr(A.Nom, B.Nom);
        return n != 0 ? n < 0 : CompareTextFr(A.Code, B.Code) < 0;
    }
};

bool MemeNomParties(const QString& A, const QString& B)
{
    return CompareTextFr(A, B) == 0;
}

bool RessourceParties(TBaseXiOV& ABase, uint32_t ANumero, TypeRessource& ARessource)
{
    // Number 0 stands for no resource and is answered without reading the table. The out value may
    // be used only after an answer of true.
    return ANumero != 0 && ABase.XiRessource()->TryGet(ANumero, ARessource);
}

bool PartitionParties(TBaseXiOV& ABase, uint32_t ANumero, TypePartition& APartition)
{
    return ANumero != 0 && ABase.XiPartition()->TryGet(ANumero, APartition);
}

std::vector<uint32_t> PartiesDePartition(TBaseXiOV& ABase, uint32_t APartition)
{
    return ABase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(APartition);
}

uint32_t RangRessourceParties(TBaseXiOV& ABase, uint32_t ARessource)
{
    // The position in the index by genre, name and code serves as the sort key of the lines. It is
    // a snapshot that holds for the base as it was at the filling.
    return ABase.XiRessource()->FIndexParGenreNomEtCode->RangDuNumero(ARessource);
}

// The partition of that name (case ignored) among the promotion's TD partitions; 0 when none.
uint32_t PartitionDePromotionEtNom(TBaseXiOV& ABase, uint32_t APromotion, const QString& ANom)
{
    // Stops at the first partition of that name. Partitions that can no longer be read are passed
    // over.
    for (const uint32_t p : TPartition::ListerPartitionsDeClasse(ABase, APromotion, TypeGenreRessource::TD)) {
        TypePartition partition;
        if (PartitionParties(ABase, p, partition) && MemeNomParties(partition.Nom, ANom))
            return p;
    }
    return 0;
}

// The part of the partition of that genre, name and code (case ignored); 0 when none.
uint32_t PartieDePartition(TBaseXiOV& ABase, uint32_t APartition, TypeGenreRessource AGenre, const QString& ANom, const QString& ACode)
{
    for (const uint32_t n : PartiesDePartition(ABase, APartition)) {
        TypeRessource r;
        // The genre is tested as well, so an option never counts as the TD of the same name and
        // code.
        if (RessourceParties(ABase, n, r) && r.Genre == AGenre && MemeNomParties(r.Nom, ANom) && MemeNomParties(r.Code, ACode))
            return n;
    }
    return 0;
}

bool ValeursDifferentes(const std::vector<uint32_t>& AValeurs)
{
    // Comparing neighbours is enough, without sorting: if every neighbour is equal, all values
    // are. 12, 12, 15 answers true at the second pair; an empty list or a single value answers
    // false.
    return std::adjacent_find(AValeurs.begin(), AValeurs.end(), std::not_equal_to<>()) != AValeurs.end();
}

QString NomPartieParties(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    if (!RessourceParties(ABase, ARessource, r))
        return {};
    // Gives "TD01 (A)" for a part with a code and "TD01" without one. A part that no longer exists
    // gives an empty text.
    return r.Code.isEmpty() ? r.Nom : r.Nom + QStringLiteral(" (") + r.Code + QLatin1Char(')');
}

QString NomPartitionParties(TBaseXiOV& ABase, uint32_t APartition)
{
    TypePartition p;
    if (!PartitionParties(ABase, APartition, p))
        return {};
    TypeRessource promotion;
    // The promotion is put in front, as in "6A : Groupes", because the same partition name may
    // occur in several promotions. If the promotion cannot be read, the partition's name stands
    // alone.
    return RessourceParties(ABase, p.NumeroClasse, promotion) ? promotion.Nom + QStringLiteral(" : ") + p.Nom : p.Nom;
}

// Keeps the items that still exist after a deletion.
template <class F> std::vector<uint32_t> EncorePresents(const std::vector<uint32_t>& AItems, F&& AExiste)
{
    std::vector<uint32_t> r;
    for (const uint32_t n : AItems)
        if (AExiste(n))
            r.push_back(n);
    return r;
}

} // namespace

void TypeContexteParties::ViderTablesParties()
{
    // Only the lines go: promotions fixed by FixerPromotions stay fixed.
    FPartitions.clear();
    FTDs.clear();
    FOptions.clear();
}

std::vector<uint32_t> TypeContexteParties::PromotionsSelectionnees() const
{
    // Without fixed promotions this asks the world again at each call, so a method that walks the
    // list twice takes one copy first.
    return FPromotionsFixees ? FPromotions : FMonde.PromotionsSelectionnees();
}

void TypeContexteParties::FixerPromotions(std::vector<uint32_t> APromotions)
{
    FPromotions = std::move(APromotions);
    // The flag, not the content of the list, decides: an empty list handed in means no promotion
    // and does not fall back on the world's selection.
    FPromotionsFixees = true;
}

// ---- filling

void TypeContexteParties::RemplirTablePartitions()
{
    FPartitions.clear();
    TBaseXiOV& base = FMonde.Base();
    // The first partition met under a name gives the line its spelling, rank and number; later
    // ones of that name are skipped. With Groupes in 6A and 6B, the line holds 6A's number, and
    // PartitionsDeNom finds both.
    std::map<QString, size_t, TComparaisonNomParties> parNom;
    for (const uint32_t promotion : PromotionsSelectionnees()) {
        for (const uint32_t p : TPartition::ListerPartitionsDeClasse(FMonde.Base(), promotion, TypeGenreRessource::TD)) {
            TypePartition partition;
            if (!PartitionParties(FMonde.Base(), p, partition) || parNom.count(partition.Nom))
                continue;
            parNom.emplace(partition.Nom, FPartitions.size());
            FPartitions.push_back({partition.Nom, base.XiPartition()->FIndexParClasseEtNom->RangDuNumero(p), p});
        }
    }
    std::stable_sort(FPartitions.begin(), FPartitions.end(),
                     [](const TypeAffichagePartition& A, const TypeAffichagePartition& B) {
                         const int n = CompareTextFr(A.ValeurTri, B.ValeurTri);
                         return n != 0 ? n < 0 : A.RangPartition < B.RangPartition;
                     });
}

void TypeContexteParties::RemplirTableTD(const std::vector<uint32_t>& APartitions)
{
    FTDs.clear();
    // The map gives the index of a line rather than its address, because the vector may move its
    // lines as it grows. The indices hold until the sort, which must therefore stay after the
    // whole walk.
    std::map<TCleNomCodeParties, size_t, TComparaisonNomCodeParties> parCle;
    for (const uint32_t p : APartitions) {
        for (const uint32_t n : PartiesDePartition(FMonde.Base(), p)) {
            TypeRessource r;
            if (!RessourceParties(FMonde.Base(), n, r))
                continue;
            const TCleNomCodeParties cle{r.Nom, r.Code};
            if (const auto i = parCle.find(cle); i != parCle.end()) {
                TypeAffichageTD& ligne = FTDs[i->second];
                ligne.NumerosRessources.Ajouter(n);
                // The tick starts from the first TD and turns mixed at the first one that differs:
                // ticked then unticked gives Mixte. No branch leaves Mixte, so a third TD cannot
                // bring the line back to a plain tick.
                if ((ligne.HorsEnseignement == TypeEtatCocheParties::Coche && !r.HorsEnseignement)
                    || (ligne.HorsEnseignement == TypeEtatCocheParties::Decoche && r.HorsEnseignement))
                    ligne.HorsEnseignement = TypeEtatCocheParties::Mixte;
                continue;
            }
            TypeAffichageTD ligne;
            ligne.RangRessource = RangRessourceParties(FMonde.Base(), n);
            // The first TD met represents the line and gives its rank, while the set holds the TDs
            // merged into it, this one included.
            ligne.PremiereRessource = n;
            ligne.NumerosRessources.Ajouter(n);
            ligne.HorsEnseignement = r.HorsEnseignement ? TypeEtatCocheParties::Coche : TypeEtatCocheParties::Decoche;
            parCle.emplace(cle, FTDs.size());
            FTDs.push_back(std::move(ligne));
        }
    }
    std::stable_sort(FTDs.begin(), FTDs.end(), [](const TypeAffichageTD& A, const TypeAffichageTD& B) {
        return A.RangRessource < B.RangRessource;
    });
}

void TypeContexteParties::RemplirTableOptions(const std::vector<uint32_t>& APromotions)
{
    FOptions.clear();
    std::map<TCleNomCodeParties, size_t, TComparaisonNomCodeParties> parCle;
    for (const uint32_t promotion : APromotions) {
        TypeRessource r;
        if (!RessourceParties(FMonde.Base(), promotion, r))
            break; // a promotion gone ends the walk: the selection is being rebuilt
        const uint32_t partition = TPartition::NumeroPartitionOptionsDeClasse(FMonde.Base(), promotion);
        // A promotion without an options partition adds no line but lets the walk go on, unlike a
        // promotion that is gone.
        if (partition == 0)
            continue;
        for (const uint32_t n : PartiesDePartition(FMonde.Base(), partition)) {
            TypeRessource option;
            if (!RessourceParties(FMonde.Base(), n, option))
                continue;
            // Options merge on name and code as TDs do, so the same option in two promotions is
            // one line whose set holds two numbers.
            const TCleNomCodeParties cle{option.Nom, option.Code};
            if (const auto i = parCle.find(cle); i != parCle.end()) {
                FOptions[i->second].NumerosRessources.Ajouter(n);
                continue;
            }
            TypeAffichageOption ligne;
            ligne.RangRessource = RangRessourceParties(FMonde.Base(), n);
            ligne.PremiereRessource = n;
            ligne.NumerosRessources.Ajouter(n);
            parCle.emplace(cle, FOptions.size());
            FOptions.push_back(std::move(ligne));
        }
    }
    std::stable_sort(FOptions.begin(), FOptions.end(), [](const TypeAffichageOption& A, const TypeAffichageOption& B) {
        return A.RangRessource < B.RangRessource;
    });
}

// ---- tests

bool TypeContexteParties::PartitionDansToutesLesPromotions(const QString& ANom) const
{
    const std::vector<uint32_t> promotions = PromotionsSelectionnees();
    // With one promotion or none the answer is false, even if the partition exists: being common
    // to all has a meaning only from two promotions on.
    if (promotions.size() < 2)
        return false;
    return std::all_of(promotions.begin(), promotions.end(),
                       [&](uint32_t p) { return PartitionDePromotionEtNom(FMonde.Base(), p, ANom) != 0; });
}

std::vector<uint32_t> TypeContexteParties::PartitionsDeNom(const QString& ANom) const
{
    // Collected in a set, so a promotion listed twice does not give its partition twice.
    // Promotions without that name contribute nothing.
    TEMPLATE_ENSEMBLE<uint32_t> r;
    for (const uint32_t p : PromotionsSelectionnees())
        if (const uint32_t partition = PartitionDePromotionEtNom(FMonde.Base(), p, ANom))
            r.Ajouter(partition);
    return r.CopierVersTableau();
}

std::vector<uint32_t> TypeContexteParties::OptionsDeNomEtCode(const QString& ANom, const QString& ACode) const
{
    std::vector<uint32_t> r;
    for (const uint32_t p : PromotionsSelectionnees())
        if (const uint32_t option = NumeroOptionDeClasseParNomEtCode(FMonde.Base(), p, ANom, ACode))
            r.push_back(option);
    // At most one option a promotion, in the order of the promotions; those without it are left
    // out, so positions do not match the promotions' list.
    return r;
}

bool TypeContexteParties::OptionDansToutesLesPromotions(const QString& ANom, const QString& ACode) const
{
    const std::vector<uint32_t> promotions = PromotionsSelectionnees();
    if (promotions.size() < 2)
        return false;
    return std::all_of(promotions.begin(), promotions.end(), [&](uint32_t p) {
        return NumeroOptionDeClasseParNomEtCode(FMonde.Base(), p, ANom, ACode) != 0;
    });
}

bool TypeContexteParties::EffectifsSaisisOptionsDifferents(const QString& ANom, const QString& ACode) const
{
    std::vector<uint32_t> effectifs;
    for (const uint32_t n : OptionsDeNomEtCode(ANom, ACode)) {
        TypeRessource r;
        // An option that cannot be read is ignored, but an entered head-count of 0 counts as a
        // value: 0 and 24 are different.
        if (RessourceParties(FMonde.Base(), n, r))
            effectifs.push_back(r.EffectifSaisi);
    }
    return ValeursDifferentes(effectifs);
}

bool TypeContexteParties::EffectifsCalculesOptionsDifferents(const QString& ANom, const QString& ACode,
                                                            const TypeDomaine& ASemaines) const
{
    std::vector<uint32_t> effectifs;
    for (const uint32_t n : OptionsDeNomEtCode(ANom, ACode))
        effectifs.push_back(TCacheEffectifCalcule::Get(FMonde.Base(), n, ASemaines));
    return ValeursDifferentes(effectifs);
}

// ---- creation filters

bool TypeContexteParties::PromotionsSansPartition(const QString& ANom, const std::vector<uint32_t>& APromotions,
                                                  std::vector<uint32_t>& ARestantes) const
{
    TEMPLATE_ENSEMBLE<uint32_t> restantes;
    int32_t ont = 0;
    for (const uint32_t p : APromotions) {
        if (PartitionDePromotionEtNom(FMonde.Base(), p, ANom) != 0)
            ++ont;
        else
            restantes.Ajouter(p);
    }
    // The remaining targets are written before any answer, so the caller's list is replaced even
    // when the method returns false.
    ARestantes = restantes.CopierVersTableau();
    // False means that every promotion already has the name. The test for an empty list is needed
    // because 0 found out of 0 would otherwise pass for that case.
    if (!APromotions.empty() && ont == int32_t(APromotions.size()))
        return false;
    // When only some have it, the user is asked whether to create it in the others. With 1
    // promotion out of 3 having the name, Yes leaves 2 to treat; any other answer empties the list
    // but still returns true, so a caller must look at both the result and the list.
    if (ont > 0
        && !FMonde.ConfirmerAvecAnnuler(
            TxtFormat_(u"EcrAffPartiesConfirmationCreationPartitionMultiSelection", {ANom, ont})))
        ARestantes.clear();
    return true;
}

bool TypeContexteParties::CiblesSansPartie(const QString& ANom, const QString& ACode,
                                           const std::vector<uint32_t>& APartitions, bool ATDs,
                                           std::vector<uint32_t>& ARestantes) const
{
    const TypeGenreRessource genre = ATDs ? TypeGenreRessource::TD : TypeGenreRessource::Option;
    TEMPLATE_ENSEMBLE<uint32_t> restantes;
    int32_t ont = 0;
    for (const uint32_t p : APartitions) {
        // A TD or an option is a duplicate only if name and code both match, so a known name with
        // a new code leaves the partition among the targets.
        if (PartieDePartition(FMonde.Base(), p, genre, ANom, ACode) != 0)
            ++ont;
        else
            restantes.Ajouter(p);
    }
    ARestantes = restantes.CopierVersTableau();
    // Same answers as PromotionsSansPartition: false when every target has the part, true with an
    // empty list when the user declines the rest or when no target was given.
    if (!APartitions.empty() && ont == int32_t(APartitions.size()))
        return false;
    if (ont > 0
        && !FMonde.ConfirmerAvecAnnuler(TxtFormat_(u"EcrAffPartiesConfirmationCreationTDMultiSelection", {ANom, ont})))
        ARestantes.clear();
    return true;
}

bool TypeContexteParties::PartitionsSansTD(const QString& ANom, const QString& ACode,
                                           const std::vector<uint32_t>& APartitions,
                                           std::vector<uint32_t>& ARestantes) const
{
    return CiblesSansPartie(ANom, ACode, APartitions, true, ARestantes);
}

bool TypeContexteParties::PartitionsSansOption(const QString& ANom, const QString& ACode,
                                               const std::vector<uint32_t>& APartitions,
                                               std::vector<uint32_t>& ARestantes) const
{
    return CiblesSansPartie(ANom, ACode, APartitions, false, ARestantes);
}

std::vector<uint32_t> TypeContexteParties::PartitionsOptionsDesPromotions() const
{
    // One copy serves both walks, so the promotions completed are the ones whose partitions are
    // then collected.
    const std::vector<uint32_t> promotions = PromotionsSelectionnees();
    std::vector<uint32_t> sans;
    for (const uint32_t p : promotions)
        if (TPartition::NumeroPartitionOptionsDeClasse(FMonde.Base(), p) == 0)
            sans.push_back(p);
    if (!sans.empty())
        (void)CreerPartitionPourClasses(FMonde.Base(), QString(), sans); // a refusal leaves those promotions out below
    std::vector<uint32_t> partitions;
    // The partitions are looked up again after the creation, which picks up the new ones as well
    // as those that were there. The result may be shorter than the list of promotions.
    for (const uint32_t p : promotions)
        if (const uint32_t partition = TPartition::NumeroPartitionOptionsDeClasse(FMonde.Base(), p))
            partitions.push_back(partition);
    return partitions;
}

// ---- texts

QString TypeContexteParties::CodeLigne(uint32_t ARessource) const
{
    TypeRessource r;
    return RessourceParties(FMonde.Base(), ARessource, r) ? r.Code : QString();
}

QString TypeContexteParties::NomLigne(uint32_t ARessource) const
{
    TypeRessource r;
    return RessourceParties(FMonde.Base(), ARessource, r) ? r.Nom : QString();
}

QString TypeContexteParties::EffectifSaisiLigne(uint32_t ARessource) const
{
    TypeRessource r;
    // A head-count of 0 is shown as a blank cell, like a resource that cannot be read.
    return RessourceParties(FMonde.Base(), ARessource, r) && r.EffectifSaisi != 0 ? QString::number(r.EffectifSaisi) : QString();
}

QString TypeContexteParties::EffectifCalculeLigne(uint32_t ARessource, const TypeDomaine& ASemaines) const
{
    return TCacheEffectifCalcule::StrEffectifCalcule(FMonde.Base(), ARessource, ASemaines);
}

// ---- deletions

TypeBilanSuppressionParties TypeContexteParties::SupprimerPartitions(const TEMPLATE_ENSEMBLE<uint32_t>& APartitions,
                                                                     bool ADejaConfirme) const
{
    TypeBilanSuppressionParties bilan;
    if (APartitions.Count() == 0)
        return bilan;
    std::vector<uint32_t> libres;
    int32_t occupees = 0;
    for (const uint32_t p : APartitions.CopierVersTableau()) {
        // Partitions with a resource in use are set aside and never sent. They are announced by
        // the note below and do not appear among the items the deletion left.
        if (TPartition::PartitionAUneRessourceUtilisee(FMonde.Base(), p))
            ++occupees;
        else
            libres.push_back(p);
    }
    // Nothing can be deleted, so the user gets a plain message instead of a question, and the
    // report keeps its initial state.
    if (libres.empty()) {
        FMonde.Message(Txt_(u"SupAffPartiesSuppressionImpossible"), QString());
        return bilan;
    }
    const QString note = occupees > 0 ? Txt_(u"SupAffPartiesCertainesPartitionsOccupees") : QString();
    // When the caller has already had the deletion confirmed, the note about occupied partitions
    // is only told. Otherwise it opens the question, so the user decides knowing that some will
    // stay.
    if (ADejaConfirme) {
        if (!note.isEmpty())
            FMonde.Message(note, QString());
    } else {
        QString question = note;
        if (!question.isEmpty())
            question += QLatin1Char('\n');
        question += Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                    + Txt_(APartitions.Count() == 1 ? u"SupAffPartiesVoulezVousSupprimerLaPartitionSelec"
                                                    : u"SupAffPartiesVoulezVousSupprimerLesPartitionsSelec");
        if (!FMonde.Confirmer(question))
            return bilan;
    }
    // What the deletion refused is what is still there, counted below for the caller to name.
    FMonde.ExecuterSousAttente(Txt_(u"SupConstTraitement_en_cours_...7"),
                               [&] { (void)orv::SupprimerPartitions(FMonde.Base(), libres); });
    // Says that the deletion was sent, not that it succeeded: the service's status is dropped and
    // the outcome is read from the base on the next line. The read must follow the deletion, or
    // every item would look refused.
    bilan.Effectuee = true;
    bilan.NonSupprimes = EncorePresents(libres, [this](uint32_t p) {
        TypePartition partition;
        return PartitionParties(FMonde.Base(), p, partition);
    });
    return bilan;
}

TypeBilanSuppressionParties TypeContexteParties::SupprimerParties(const std::vector<uint32_t>& ARessources,
                                                                  bool ATDs) const
{
    TypeBilanSuppressionParties bilan;
    if (ARessources.empty())
        return bilan;
    std::vector<uint32_t> libres;
    // The check is made part by part, so a line merged over several promotions may lose its free
    // parts and keep the ones in use.
    for (const uint32_t n : ARessources)
        if (!RessourceEstUtilisee(FMonde.Base(), n))
            libres.push_back(n);
    if (libres.empty()) {
        FMonde.Message(Txt_(ATDs ? u"SupAffPartiesSuppressionImpossible2" : u"SupAffPartiesSuppressionImpossible3"),
                       QString());
        return bilan;
    }
    QString question;
    // If 3 parts are given and 1 is in use, the text about occupied parts is the question asked,
    // and Yes deletes the 2 others. With all of them free, the wording depends only on their
    // number.
    if (libres.size() < ARessources.size())
        question = Txt_(ATDs ? u"SupAffPartiesCertainsTDsOccupes" : u"SupAffPartiesCertainesOptionsOccupees");
    else if (ATDs)
        question = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                   + Txt_(libres.size() == 1 ? u"SupAffPartiesVoulezVousSupprimerLeTdSelec"
                                             : u"SupAffPartiesVoulezVousSupprimerLesTdsSelec");
    else
        question = Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                   + Txt_(libres.size() == 1 ? u"SupAffPartiesVoulezVousSupprimerOptionSelec"
                                             : u"SupAffPartiesVoulezVousSupprimerOptionsSelec");
    if (!FMonde.Confirmer(question))
        return bilan;
    // A failed status does not end the method: its text is kept for the message, and the items
    // still present are counted as after a success, since some may have gone.
    if (const TStatut statut = SupprimerRessources(FMonde.Base(), libres); !statut)
        bilan.Raison = statut.Message();
    bilan.Effectuee = true;
    bilan.NonSupprimes = EncorePresents(libres, [this](uint32_t n) {
        TypeRessource r;
        return RessourceParties(FMonde.Base(), n, r);
    });
    return bilan;
}

TypeBilanSuppressionParties TypeContexteParties::SupprimerTDs(const std::vector<uint32_t>& ARessources) const
{
    return SupprimerParties(ARessources, true);
}

TypeBilanSuppressionParties TypeContexteParties::SupprimerOptions(const std::vector<uint32_t>& ARessources) const
{
    return SupprimerParties(ARessources, false);
}

void TypeContexteParties::SignalerNonSupprimes(const TypeBilanSuppressionParties& ABilan, bool APartitions) const
{
    // Nothing is shown when all the items sent are gone, so this can be called after any deletion
    // without testing the report first.
    if (ABilan.NonSupprimes.empty())
        return;
    QStringList noms;
    // The names can still be read because the report lists only items found in the base after the
    // deletion. The flag must match the kind of items, as partition and resource numbers are
    // looked up in different tables.
    for (const uint32_t n : ABilan.NonSupprimes)
        noms << (APartitions ? NomPartitionParties(FMonde.Base(), n) : NomPartieParties(FMonde.Base(), n));
    QString texte = Txt_(u"EcrAffPartiesNonSupprimes") + QLatin1Char('\n') + noms.join(QLatin1Char('\n'));
    // The reason is filled by the deletion of TDs and options only, so for partitions the message
    // ends with the names.
    if (!ABilan.Raison.isEmpty())
        texte += QStringLiteral("\r\n") + ABilan.Raison;
    FMonde.Message(texte, QString());
}

} // namespace orv
