#pragma once
// The settings store that stands in for the system registry: two INI files, one for the
// machine and one for the current user, addressed by registry-style key paths
// ("Software\Sarvex\Orvanel\6.0\Session") and value names ("Base 1").
//
// The machine file lives in the system-wide configuration folder and is usually writable only
// by an administrator; the user file in the user's configuration folder. Both roots can be
// moved (tests use a temporary folder):
//
//   TMagasinReglages::DefinirRacines(dir + "/machine", dir + "/utilisateur");
//   TMagasinReglages::Ecrire(TypeRacineReglages::Utilisateur, "Software\\Sarvex\\X\\1.0\\Session",
//                            "Base 1", "/data/cours.orv");
//
// No operation raises: a write answers a TStatut whose message says why it failed; a read
// answers whether the value was found (an unreadable file reads as empty and is reported in the
// settings log).
//
// A write that changes nothing (every value already stored as given, a sub-key already absent)
// leaves the file alone. While a batch lives (TMagasinReglages::TLot, around an opening or a
// closing of the program), the writes of the whole process are gathered: reads see them at once,
// and each file that changed is rewritten once, when the last batch ends:
//
//   {
//       TMagasinReglages::TLot lot;
//       ... the many settings an opening writes ...
//   }   // each changed file rewritten here, once
//
// Threads: any operation may be called from any thread: the roots have their own lock and each
// operation works on its own view of the file (during a batch, on the batch's view, under its
// lock); two threads writing the same file at once outside a batch are not serialised with each
// other.

#include "platform/rtl/Statut.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdint>

namespace orv {

enum class TypeRacineReglages : uint8_t { Machine, Utilisateur };

class TMagasinReglages
{
public:
    TMagasinReglages() = delete;

    // Folders of the two files (created on the first write). Empty = the default folder.
    static void DefinirRacines(const QString& ARepertoireMachine, const QString& ARepertoireUtilisateur);
    static QString Fichier(TypeRacineReglages ARacine);

    // True when a value can be stored under that root (the file, or its folder, is writable).
    static bool PeutEcrire(TypeRacineReglages ARacine);
    static bool CleExiste(TypeRacineReglages ARacine, const QString& AChemin);
    // False (AValeur untouched) when the value is absent or the file cannot be read.
    [[nodiscard]] static bool Lire(TypeRacineReglages ARacine, const QString& AChemin, const QString& ANom,
                                   QVariant& AValeur);
    static TStatut Ecrire(TypeRacineReglages ARacine, const QString& AChemin, const QString& ANom,
                          const QVariant& AValeur);
    // Several values of one key at once: the file is rewritten once.
    static TStatut EcrireValeurs(TypeRacineReglages ARacine, const QString& AChemin,
                                 const QList<QPair<QString, QVariant>>& AValeurs);
    // Removes the sub-key ASousCle of AChemin with everything below it.
    static TStatut DetruireCle(TypeRacineReglages ARacine, const QString& AChemin, const QString& ASousCle);

    // The machine root when it can be written, else the user root: where a setting that
    // belongs to the machine is kept for a user without the rights to change the machine's.
    static TypeRacineReglages RacineMachineOuUtilisateur();
    // Writes under the machine root, falling back to the user root when the machine's cannot
    // be written. AUtilisee (when given) receives the root written.
    static TStatut EcrireMachineOuUtilisateur(const QString& AChemin, const QString& ANom, const QVariant& AValeur,
                                              TypeRacineReglages* AUtilisee = nullptr);
    // Reads first where EcrireMachineOuUtilisateur writes, then under the other root.
    [[nodiscard]] static bool LireMachineOuUtilisateur(const QString& AChemin, const QString& ANom, QVariant& AValeur);

    // "Software\Sarvex\X" → "Software/Sarvex/X" (the store's group separator).
    static QString CheminGroupe(const QString& AChemin);

    // How many times the file of that root was rewritten since the program started.
    static int64_t NombreEcritures(TypeRacineReglages ARacine);

    // A batch of writes (see above); batches nest, the outermost one writes. A write whose file
    // then fails is reported in the settings log: its caller was answered success.
    class TLot
    {
    public:
        TLot();
        ~TLot();
        TLot(const TLot&) = delete;
        TLot& operator=(const TLot&) = delete;
    };
};

} // namespace orv
