/*
 * Looks for pairs of class parts, or of classes, that share students without being linked, and
 * keeps them in two in-memory tables while a display shows them. DetecterElevesEnCommun creates
 * the tables, fills them pair by pair, calls the display and frees them before it returns. The
 * functions after it serve that display: they read or edit the current pair and the current
 * student, and answer 0, false or an empty state when there are no tables. The tables are shared
 * by the whole process, so one detection must end before another starts.
 */
#include "business/cumuls/ElevesEnCommun.h"

#include "business/relations/LiensPartieRegles.h"
#include "core/objet/Immortel.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/ressources/Partition.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/tables/RelationRessourcePartition.h"

namespace orv {

namespace {

// A student row designates its pair by its number in Parties, so the two tables are created and
// freed together.
struct TTablesElevesEnCommun
{
    Possede<TXiPartieEleveEnCommun> Parties;
    Possede<TXiEleveEnCommun> Eleves;
};

TTablesElevesEnCommun& Tables()
{
    // Made at the first call, with both pointers null until CreerElevesEnCommun; hence the null
    // tests in the functions below.
    static TImmortel<TTablesElevesEnCommun> tables;
    return *tables;
}

uint32_t PartitionDe(TBaseXiOV& ABase, uint32_t APartie)
{
    return ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(APartie);
}

// Records one pair and its students; the header row of the class is made once.
void AjouterCouple(TBaseXiOV& ABase, uint32_t AClasse, uint32_t APartie1, uint32_t APartie2,
                   const std::vector<uint32_t>& AEleves)
{
    TXiPartieEleveEnCommun& parties = *Tables().Parties;
    TypePartieEleveEnCommun entete;
    entete.NumeroClasse = AClasse;
    // Asked for with each pair and its result ignored, since a class that has its row gets no
    // second one. A class with two pairs thus takes three rows.
    parties.Creer(entete);
    TypePartieEleveEnCommun couple;
    couple.NumeroClasse = AClasse;
    couple.NumeroPartition1 = PartitionDe(ABase, APartie1);
    couple.NumeroPartie1 = APartie1;
    couple.NumeroPartition2 = PartitionDe(ABase, APartie2);
    couple.NumeroPartie2 = APartie2;
    // A pair starts without a link and with students in both parts. BasculerEleve turns this into
    // Rien once no student is left in both.
    couple.EtatDuLien = TypeEtatDuLien::Bonhomme;
    // 0 means that the pair was not recorded. Its students are then left out, as they would hang
    // on number 0, which stands for "no current pair".
    const uint32_t numero = parties.Creer(couple);
    if (numero == 0)
        return;
    for (uint32_t eleve : AEleves) {
        TypeEleveEnCommun e;
        e.NumeroPartieEleve = numero;
        // The two states start equal. Ticks on such a row then change EtatCochesEdites alone, so
        // the starting state stays known.
        e.EtatCoches = uint8_t(ElevesDansLesDeux);
        e.NumeroEleve = eleve;
        e.EtatCochesEdites = ElevesDansLesDeux;
        Tables().Eleves->Creer(e);
    }
}

// The link is tested first, which spares the student search for a linked pair. A pair without
// common students leaves no row at all, not even the class's header.
void ExaminerCouple(TBaseXiOV& ABase, uint32_t AClasse, uint32_t A, uint32_t B)
{
    if (TLiensPartie::SontRessourcesLieesParPartie(ABase, A, B))
        return;
    const std::vector<uint32_t> eleves = ABase.RequetesEleves()->NumerosEtudiantsEnCommun(A, B);
    if (!eleves.empty())
        AjouterCouple(ABase, AClasse, A, B, eleves);
}

// The student rows of a pair, in key order.
std::vector<uint32_t> ElevesDuCouple(uint32_t ACouple)
{
    std::vector<uint32_t> r;
    const TXiEleveEnCommun* eleves = ElevesEnCommun();
    if (!eleves)
        return r;
    // The students of all pairs share one table, so each call scans it whole. The order found here
    // is also the rank that AccederNiemeEleve counts by.
    for (uint32_t n : eleves->NumerosDansLOrdre())
        if (eleves->Get(n).NumeroPartieEleve == ACouple)
            r.push_back(n);
    return r;
}

uint32_t CoupleCourant()
{
    return PartiesElevesEnCommun() ? PartiesElevesEnCommun()->Courant() : 0;
}

// Counts by the edited ticks, so the result follows each BasculerEleve.
uint32_t CompterDansLesDeux(uint32_t ACouple)
{
    uint32_t n = 0;
    for (uint32_t e : ElevesDuCouple(ACouple))
        if (ElevesEnCommun()->Get(e).EtatCochesEdites == ElevesDansLesDeux)
            ++n;
    return n;
}

// 0 for a header row, whose partitions are 0, and for a partition that is not found.
int32_t CouleurDePartition(TBaseXiOV& ABase, uint32_t APartition)
{
    TypePartition p;
    return APartition != 0 && ABase.XiPartition()->TryGet(APartition, p) ? int32_t(p.CouleurParties) : 0;
}

using TCote = std::tuple<uint32_t, uint32_t, uint32_t>;

// The class is part of the side: a part met in its own class and the same part met in a pair
// across classes, recorded under class 0, do not compare equal.
TCote Cote(const TypePartieEleveEnCommun& ACouple, int32_t ACote)
{
    return ACote == 1 ? TCote{ACouple.NumeroClasse, ACouple.NumeroPartition1, ACouple.NumeroPartie1}
                      : TCote{ACouple.NumeroClasse, ACouple.NumeroPartition2, ACouple.NumeroPartie2};
}

} // namespace

TXiPartieEleveEnCommun* PartiesElevesEnCommun()
{
    return Tables().Parties.get();
}

TXiEleveEnCommun* ElevesEnCommun()
{
    return Tables().Eleves.get();
}

// Frees the former tables first, so pointers obtained earlier from PartiesElevesEnCommun or
// ElevesEnCommun are no longer valid.
void CreerElevesEnCommun()
{
    LibererElevesEnCommun();
    Tables().Parties = FairePossede<TXiPartieEleveEnCommun>();
    Tables().Eleves = FairePossede<TXiEleveEnCommun>();
}

void LibererElevesEnCommun()
{
    Tables().Parties.reset();
    Tables().Eleves.reset();
}

// Returns whether a pair was found, with or without a display. The display runs while the tables
// exist; nothing it obtained from them may be kept after it returns.
bool DetecterElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, int32_t ADernierIndice,
                            bool AForcer, TypeCompteursElevesEnCommun& ACompteurs, IAffichageElevesEnCommun* AAffichage,
                            const TAvecPatience& APatience)
{
    ACompteurs = TypeCompteursElevesEnCommun{};
    bool trouve = false;
    ExecuterSousPatience(APatience, Txt_(u"SupConstTraitement_en_cours...6"), [&] {
        try {
            CreerElevesEnCommun();
            // The index is inclusive. With 5 classes, 2 examines three of them, 9 is cut to all
            // five and a negative index examines none; the sign is tested before the cast, which
            // would turn it into a huge number.
            const size_t dernier =
                ADernierIndice < 0 ? 0 : std::min<size_t>(size_t(ADernierIndice) + 1, AClasses.size());
            for (size_t i = 0; i < dernier; ++i) {
                const uint32_t classe = AClasses[i];
                // The class is read in place: a copy of each record, texts and all, is not needed
                // for two of its fields.
                const TArticle<TypeRessource>* r = ABase.XiRessource()->GetArticle(classe);
                if (!r || r->Contenu.Genre != TypeGenreRessource::Classe
                    || classe == ABase.XiRessource()->NumeroArticleVide(TypeGenreRessource::Classe))
                    continue;
                if (!AForcer && !r->Contenu.LiensSelonEleves)
                    continue;
                const std::vector<uint32_t> tds =
                    ABase.RequetesClasses()->ListeTdsDeClasseNumero(classe).CopierVersTableau();
                // Each pair is taken once: 4 parts give 6 pairs. Writing a + 1 < size() rather
                // than a < size() - 1 keeps an empty list from wrapping around.
                for (size_t a = 0; a + 1 < tds.size(); ++a)
                    for (size_t c = a + 1; c < tds.size(); ++c)
                        ExaminerCouple(ABase, classe, tds[a], tds[c]);
            }
            // This second search covers the whole base, whatever AClasses and AForcer say. It
            // compares every two classes or parts, so its cost grows with the square of their
            // number: 200 of them make 19,900 pairs.
            if (ABase.ParametresConfiguration() && ABase.ParametresConfiguration()->FLienSelonAutresClasses) {
                std::vector<uint32_t> ressources;
                for (uint32_t n : ABase.XiRessource()->IndexCreation()->NumerosArticles()) {
                    const TArticle<TypeRessource>* r = ABase.XiRessource()->GetArticle(n);
                    if (r && (r->Contenu.Genre == TypeGenreRessource::Classe || r->Contenu.Genre == TypeGenreRessource::TD)
                        && n != ABase.XiRessource()->NumeroArticleVide(r->Contenu.Genre))
                        ressources.push_back(n);
                }
                TRequetesRessources* requetes = ABase.RequetesRessources();
                for (size_t a = 0; a + 1 < ressources.size(); ++a)
                    for (size_t c = a + 1; c < ressources.size(); ++c)
                        if (requetes->NumeroMere(ressources[a]) != requetes->NumeroMere(ressources[c]))
                            ExaminerCouple(ABase, 0, ressources[a], ressources[c]);
            }
            // One pair already makes two rows, its header and itself, so fewer than two means that
            // nothing was found.
            if (PartiesElevesEnCommun()->NombreArticles() >= 2) {
                trouve = true;
                if (AAffichage)
                    AAffichage->AfficherElevesEnCommun(ACompteurs);
            }
        } catch (...) {
            // The tables are freed on this path too, so a failure in the search or in the display
            // does not leave them behind.
            LibererElevesEnCommun();
            throw;
        }
        LibererElevesEnCommun();
    });
    return trouve;
}

// Replaces and then frees the shared tables like any detection, so it must not be called from a
// display that is still reading them.
bool ExisteElevesEnCommun(TBaseXiOV& ABase, const std::vector<uint32_t>& AClasses, int32_t ADernierIndice,
                          const TAvecPatience& APatience)
{
    TypeCompteursElevesEnCommun compteurs;
    return DetecterElevesEnCommun(ABase, AClasses, ADernierIndice, false, compteurs, nullptr, APatience);
}

// ---- the current rows

void BasculerEleve(int32_t ACote)
{
    TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    TXiEleveEnCommun* eleves = ElevesEnCommun();
    if (!parties || !eleves || !parties->Existe(parties->Courant()) || !eleves->Existe(eleves->Courant()))
        return;
    const uint32_t coupleCourant = parties->Courant(), eleveCourant = eleves->Courant();
    // The tick belongs to the student and the part, not to one pair. If part A is in the pairs A-B
    // and A-C, unticking the student for A in the first also unticks him in the second when he has
    // a row there.
    const TCote choisi = Cote(parties->Get(coupleCourant), ACote);
    const uint32_t eleve = eleves->Get(eleveCourant).NumeroEleve;
    // Counting from 1 relies on rows being numbered without gaps; nothing here deletes a single
    // row.
    for (uint32_t n = 1; n <= eleves->NombreArticles(); ++n) {
        TypeEleveEnCommun ligne = eleves->Get(n);
        if (ligne.NumeroEleve != eleve || !parties->Existe(ligne.NumeroPartieEleve))
            continue;
        TypePartieEleveEnCommun couple = parties->Get(ligne.NumeroPartieEleve);
        bool editee = false;
        for (int32_t cote = 1; cote <= 2; ++cote) {
            if (Cote(couple, cote) != choisi)
                continue;
            // The first side is held by bit 2 and the second by bit 1. The exclusive or makes a
            // second click undo the first.
            const uint32_t bit = cote == 1 ? 2u : 1u;
            if (ligne.EtatCoches == ElevesDansLesDeux) {
                ligne.EtatCochesEdites ^= bit;
                editee = true;
            } else {
                ligne.EtatCoches = uint8_t(ligne.EtatCoches ^ bit);
            }
        }
        // Written before the count below, which reads the rows again from the table and would
        // otherwise miss this tick.
        eleves->Modifier(n, ligne);
        if (!editee)
            continue;
        const bool dansLesDeux = CompterDansLesDeux(ligne.NumeroPartieEleve) > 0;
        // Only the student half of the state changes, never the link: Bonhomme and Rien exchange
        // for an unlinked pair, Lien and LienSsBonhomme for a linked one. The change comes when
        // the last common student leaves or the first returns.
        switch (couple.EtatDuLien) {
        case TypeEtatDuLien::Bonhomme:
            if (!dansLesDeux)
                couple.EtatDuLien = TypeEtatDuLien::Rien;
            break;
        case TypeEtatDuLien::Lien:
            if (!dansLesDeux)
                couple.EtatDuLien = TypeEtatDuLien::LienSsBonhomme;
            break;
        case TypeEtatDuLien::LienSsBonhomme:
            if (dansLesDeux)
                couple.EtatDuLien = TypeEtatDuLien::Lien;
            break;
        case TypeEtatDuLien::Rien:
            if (dansLesDeux)
                couple.EtatDuLien = TypeEtatDuLien::Bonhomme;
            break;
        }
        parties->Modifier(ligne.NumeroPartieEleve, couple);
    }
    // Puts both tables back on the caller's rows, whatever the loop did to the current ones.
    parties->Acceder(coupleCourant);
    eleves->Acceder(eleveCourant);
}

uint32_t NombreElevesDansLesDeux()
{
    return CompterDansLesDeux(CoupleCourant());
}

uint32_t NombreElevesDuCouple()
{
    return uint32_t(ElevesDuCouple(CoupleCourant()).size());
}

// Students still in both parts over all those of the pair: with 5 rows and 2 unticked, "3/5". The
// second number does not move with the ticks.
QString TexteElevesEnCommun()
{
    return QString::number(NombreElevesDansLesDeux()) + QLatin1Char('/') + QString::number(NombreElevesDuCouple());
}

// Stricter than a count above 0: the student must have been in both parts at the start and still
// be there after the edits.
bool ExisteElevesDansLesDeux()
{
    for (uint32_t e : ElevesDuCouple(CoupleCourant())) {
        const TypeEleveEnCommun& l = ElevesEnCommun()->Get(e);
        if (l.EtatCoches == ElevesDansLesDeux && l.EtatCochesEdites == ElevesDansLesDeux)
            return true;
    }
    return false;
}

// The rank starts at 1; 0 or a rank past the end answers false and leaves the current student
// alone.
bool AccederNiemeEleve(uint32_t AN)
{
    const std::vector<uint32_t> eleves = ElevesDuCouple(CoupleCourant());
    return AN >= 1 && AN <= eleves.size() && ElevesEnCommun()->Acceder(eleves[AN - 1]);
}

// Looks at all the pairs, not just the current one. A linked pair does not count, even with
// students in both parts.
bool ExisteCoupleAvecEleves()
{
    const TXiPartieEleveEnCommun* parties = PartiesElevesEnCommun();
    if (!parties)
        return false;
    for (uint32_t n = 1; n <= parties->NombreArticles(); ++n)
        if (parties->Get(n).EtatDuLien == TypeEtatDuLien::Bonhomme)
            return true;
    return false;
}

int32_t CouleurPartition1(TBaseXiOV& ABase)
{
    const uint32_t c = CoupleCourant();
    return c ? CouleurDePartition(ABase, PartiesElevesEnCommun()->Get(c).NumeroPartition1) : 0;
}

int32_t CouleurPartition2(TBaseXiOV& ABase)
{
    const uint32_t c = CoupleCourant();
    return c ? CouleurDePartition(ABase, PartiesElevesEnCommun()->Get(c).NumeroPartition2) : 0;
}

uint32_t NombreCouples()
{
    return PartiesElevesEnCommun() ? PartiesElevesEnCommun()->NombreArticles() : 0;
}

// The class number is not tested, so the header of the pairs across classes, whose class is 0, is
// recognised too.
bool EstLigneClasse()
{
    const uint32_t c = CoupleCourant();
    if (c == 0)
        return false;
    const TypePartieEleveEnCommun& l = PartiesElevesEnCommun()->Get(c);
    return l.NumeroPartition1 == 0 && l.NumeroPartie1 == 0 && l.NumeroPartition2 == 0 && l.NumeroPartie2 == 0;
}

TypeEtatDuLien EtatDuLienCourant()
{
    const uint32_t c = CoupleCourant();
    return c ? PartiesElevesEnCommun()->Get(c).EtatDuLien : TypeEtatDuLien::Rien;
}

} // namespace orv
