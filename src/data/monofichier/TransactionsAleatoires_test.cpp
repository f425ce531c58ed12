/*
 * Applies the same random operations to a base kept in a file and to a plain model, then compares
 * the two. The model predicts whether the base must accept or refuse a change to a subject, so a
 * wrong refusal fails as surely as a wrong success. Opening a transaction saves a copy of the
 * model, a commit drops that copy and a rollback restores it. The stacks of transactions and of
 * copies must therefore grow and shrink together.
 */
#include "data/testing/BaseFichierEssai.h"

#include "platform/rtl/Possede.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <vector>

using namespace orv;
using namespace orv::test;

namespace {

// What the base should hold: the subjects by ident, the last ident given, one parameter block.
struct TypeModele
{
    // The map walks its idents in ascending order, so the text lists come out in that order and
    // the base's lists must match it.
    std::map<uint32_t, std::pair<QString, int32_t>> Matieres;
    // Destroying a subject does not lower it, so idents are not reused that way; a rollback brings
    // back the earlier value with the rest of the model.
    uint32_t DernierIdent = 0;
    // The rooms by ident: name and the ident of their subject (0 for none).
    std::map<uint32_t, std::pair<QString, uint32_t>> Salles;
    uint32_t DernierIdentSalle = 0;
    int32_t Duree = 0;
    QString Titre;

    // Subject 3 with label m7 and value 20 gives "3:m7:20".
    QStringList EnTexte() const
    {
        QStringList r;
        for (const auto& [ident, m] : Matieres)
            r.append(QStringLiteral("%1:%2:%3").arg(ident).arg(m.first).arg(m.second));
        return r;
    }
    // Room 2 named s41 without a subject gives "2:s41:0".
    QStringList SallesEnTexte() const
    {
        QStringList r;
        for (const auto& [ident, s] : Salles)
            r.append(QStringLiteral("%1:%2:%3").arg(ident).arg(s.first).arg(s.second));
        return r;
    }
    bool MatiereUtilisee(uint32_t AIdent) const
    {
        for (const auto& [ident, s] : Salles)
            if (s.second == AIdent)
                return true;
        return false;
    }
    // ASauf leaves out the subject being modified, which may keep its own label. Idents start at
    // 1, so 0 leaves out none.
    bool LibelleLibre(const QString& ALibelle, uint32_t ASauf) const
    {
        for (const auto& [ident, m] : Matieres)
            if (ident != ASauf && m.first == ALibelle)
                return false;
        return true;
    }
};

// Random changes of subjects, of rooms that refer to them and of a parameter block inside random nested transactions of a
// base kept in a file. After every step that checks: the base in memory is the model, and so is
// the base another process reads from the file (its content then its journal replayed), once no
// transaction is open. Whole saves compact the journal now and then; simulations, rolled back,
// leave nothing in the journal.
TEST(TransactionsAleatoires, LaBaseEtSonFichierSuiventUnModele)
{
    // A fixed seed replays the same draws, and the trace names the seed when a check fails.
    for (uint32_t graine : {5u, 11u, 23u}) {
        SCOPED_TRACE(graine);
        // Declared before the base, so the base is destroyed first and the directory is removed
        // after it.
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("aleatoire.orv"));
        std::mt19937 alea(graine);
        TBaseFichierEssai b;
        b.Initialiser();
        ASSERT_FALSE(b.CreerDansFichier(chemin));
        TypeModele modele;
        // Entry i is the model as it stood when transaction i was opened.
        std::vector<TypeModele> niveaux;
        std::vector<IPtr<ITransactionBase>> transactions;
        // Twelve labels, m0 to m11, make clashes frequent, so refusals are exercised as well as
        // successes.
        const auto libelle = [&] { return QStringLiteral("m%1").arg(alea() % 12); };
        // The model knows a subject by ident while the modify and destroy calls take a number, so
        // the number is looked up at each call.
        const auto numeroDe = [&](uint32_t AIdent) { return b.BaseXi->Matieres->IdentEnNumero(AIdent); };
        // The base in memory, or as read from the file, against the model.
        const auto verifier = [&](const TBaseFichierEssai& ABase) {
            ASSERT_EQ(ABase.Matieres(), modele.EnTexte());
            ASSERT_EQ(ABase.BaseXi->Matieres->CompteurIdent(), modele.DernierIdent);
            ASSERT_EQ(ABase.Salles(), modele.SallesEnTexte());
            ASSERT_EQ(ABase.BaseXi->Salles->CompteurIdent(), modele.DernierIdentSalle);
            ASSERT_EQ(ABase.BaseXi->ParamA->Duree, modele.Duree);
            ASSERT_EQ(ABase.BaseXi->ParamA->Titre, modele.Titre);
        };
        for (int etape = 0; etape < 600; ++etape) {
            // The draw picks a band, but a band whose condition fails lets it fall through to a
            // later one. With no subject, 30 ends up in the room branch; with four transactions
            // open, 60 commits the last one, or rolls it back if it is a simulation; 89 saves when
            // no transaction is open and checks otherwise.
            const uint32_t op = alea() % 100;
            if (op < 22) {
                const QString l = libelle();
                const int32_t v = int32_t(alea() % 50);
                // Worked out before the call, since a success changes the model.
                const bool libre = modele.LibelleLibre(l, 0);
                try {
                    b.CreerMatiere(l, v);
                    ASSERT_TRUE(libre) << l.toStdString();
                    // The counter moves only on success. As verifier compares it with the base's,
                    // an ident used up by a refused creation would show.
                    modele.Matieres[++modele.DernierIdent] = {l, v};
                } catch (const Exception&) {
                    ASSERT_FALSE(libre) << l.toStdString();
                }
            } else if (op < 36 && !modele.Matieres.empty()) {
                auto it = modele.Matieres.begin();
                std::advance(it, alea() % modele.Matieres.size());
                // Half the draws keep the current label, which must be accepted when only the
                // value changes.
                const QString l = alea() % 2 ? libelle() : it->second.first;
                const int32_t v = int32_t(alea() % 50);
                const bool libre = modele.LibelleLibre(l, it->first);
                TypeMatiereEssai m{it->first, l, v};
                try {
                    b.BaseXi->Matieres->ModifierCS(numeroDe(it->first), m);
                    ASSERT_TRUE(libre);
                    it->second = {l, v};
                } catch (const Exception&) {
                    ASSERT_FALSE(libre);
                }
            } else if (op < 46 && !modele.Matieres.empty()) {
                auto it = modele.Matieres.begin();
                std::advance(it, alea() % modele.Matieres.size());
                // A subject that a room refers to must be refused, and it then stays in the model.
                const bool utilisee = modele.MatiereUtilisee(it->first);
                try {
                    b.BaseXi->Matieres->DetruireCS(numeroDe(it->first));
                    ASSERT_FALSE(utilisee);
                    modele.Matieres.erase(it);
                } catch (const Exception&) {
                    ASSERT_TRUE(utilisee);
                }
            } else if (op < 50) {
                // A room of a subject (or of none), or a room gone.
                if (!modele.Salles.empty() && alea() % 3 == 0) {
                    // No handler here: nothing in the model refers to a room, so destroying one
                    // must succeed and an exception fails the test.
                    auto it = modele.Salles.begin();
                    std::advance(it, alea() % modele.Salles.size());
                    b.BaseXi->Salles->DetruireCS(b.BaseXi->Salles->IdentEnNumero(it->first));
                    modele.Salles.erase(it);
                } else {
                    uint32_t matiere = 0;
                    if (!modele.Matieres.empty() && alea() % 4 != 0) {
                        auto it = modele.Matieres.begin();
                        std::advance(it, alea() % modele.Matieres.size());
                        matiere = it->first;
                    }
                    // Room names may repeat. The creation has no handler, so a second s41 must be
                    // accepted too.
                    const QString nom = QStringLiteral("s%1").arg(alea() % 100);
                    b.CreerSalle(nom, matiere);
                    modele.Salles[++modele.DernierIdentSalle] = {nom, matiere};
                }
            } else if (op < 54) {
                // Six possible values mean that the same duration is often set again, so a change
                // that changes nothing is covered.
                modele.Duree = int32_t(alea() % 6);
                b.BaseXi->ParamA->SetDuree(modele.Duree);
            } else if (op < 58) {
                modele.Titre = libelle();
                b.BaseXi->ParamA->SetTitre(modele.Titre);
            } else if (op < 70 && transactions.size() < 4) {
                // Now and then a simulation, inside whatever is open: it is always undone.
                const bool simulation = alea() % 6 == 0;
                // A simulation is created from b.Net even when other transactions are open; an
                // ordinary one is nested in the last, or comes from b.Net when it is the first.
                transactions.push_back(simulation || transactions.empty() ? b.Net->CreerTransaction(simulation)
                                                                          : transactions.back()->CreerSousTransaction());
                niveaux.push_back(modele);
            } else if (op < 80 && !transactions.empty() && !transactions.back()->GetPourSimulation()) {
                // The model stays as it is and only the copy goes. The outer level's copy remains:
                // if an inner transaction adds a third subject and commits, rolling back the outer
                // one still returns to two.
                transactions.back()->Commit();
                transactions.pop_back();
                niveaux.pop_back();
            } else if (op < 88 && !transactions.empty()) {
                transactions.back()->Rollback();
                transactions.pop_back();
                // Restores the counters along with the contents, so the base must also give back
                // the idents handed out since the transaction was opened.
                modele = niveaux.back();
                niveaux.pop_back();
            } else if (op < 90 && transactions.empty()) {
                ASSERT_FALSE(b.Net->EcrireBase(nullptr));
            } else {
                verifier(b);
                // A fatal assertion inside the lambda leaves only the lambda, so the test has to
                // stop itself here.
                if (::testing::Test::HasFatalFailure())
                    return;
                if (transactions.empty()) {
                    // A fresh base reads the file while b is still open on it, so it sees what has
                    // reached the file and nothing of b's memory.
                    TBaseFichierEssai relue;
                    IPtr<IErreur> e = relue.Ouvrir(chemin, TypeModeOuvertureFichier::GOF_LectureSeule);
                    ASSERT_FALSE(e) << MessageErreurComplet(e.get(), "\n").toStdString();
                    verifier(relue);
                    if (::testing::Test::HasFatalFailure())
                        return;
                }
            }
        }
        // The last opened is undone first, as nesting requires; the model ends as it was before
        // the outermost transaction.
        while (!transactions.empty()) {
            transactions.back()->Rollback();
            transactions.pop_back();
            modele = niveaux.back();
            niveaux.pop_back();
        }
        verifier(b);
    }
}

} // namespace
