#pragma once
// The texts of the archive commands: each translation key's text, or its French text when the
// language module does not know the key; the fixed texts of the zip reader's failures.

#include <QString>

#include <cstdint>

namespace orv::archives {

// Dialogs and questions.
QString TxtFichiersOrvanel();
QString TxtChoixBaseArchiver();
QString TxtDesirezEnregistrerBase();
QString TxtFichiersArchives();
QString TxtChoixRepertoire();
QString TxtOptionsFichierExterne();
QString TxtAvecDocJoint();
QString TxtAvecLettreType();
QString TxtAvecCourrier();
QString TxtEstPresentSurDisqueDesirezEcraser(); // "%s": the zip name
QString TxtCompactageEnCours();
QString TxtBaseEnCoursDUtilisation();
QString TxtArchivageImpossible();
QString TxtChoixUneArchiveRecuperer();
QString TxtArchive();
QString TxtChoixRepDecompacterArchive();
QString TxtDecompactageBaseCours();
QString TxtRecuperationImpossible();

// Failures of packing and unpacking.
QString MsgArchiveNonEcrite();          // "%s": the zip name, "%s": why
QString MsgFichiersBaseNonLus();        // "%s": the base
QString MsgCheminInterdit();            // "%s": the entry
QString MsgDossierNonCree();            // "%s": the folder
QString MsgFichierNonEcrit();           // "%s": the file, "%s": why
QString MsgArchiveSansBase();           // "%s": the archive

// Limits of a restore and failures of writing it.
QString MsgLimiteEntrees();             // "%s": the archive, "%s": its entries, "%s": the limit
QString MsgLimiteTailleEntree();        // "%s": the archive, "%s": the entry, "%s": its size, "%s": the limit
QString MsgLimiteTailleTotale();        // "%s": the archive, "%s": the total, "%s": the limit
QString MsgLimiteRapport();             // "%s": the archive, "%s": the entry, "%s": its ratio, "%s": the limit
QString MsgLimiteRapportArchive();      // "%s": the archive, "%s": its entries' ratio, "%s": the limit
QString MsgEspaceInsuffisant();         // "%s": the folder, "%s": the size needed, "%s": the free space
QString MsgDisquePlein();               // "%s": the folder, "%s": the file being written
QString MsgRienRecupere();              // added to a failure once the target is as it was
QString MsgDossierALaPlace();           // why a file of the archive does not replace a folder
QString MsgFichierEnCoursDUtilisation(); // why a file of the archive does not replace one held open
// A size for the user: "512 octets", "1,5 Ko", "512 Mo", "1 Go".
QString TexteOctets(int64_t AOctets);

// Failures of the zip reader.
QString MsgArchiveNonOuverte();         // "%s": the archive, "%s": why
QString MsgArchiveIllisible();          // "%s": the archive, "%s": why
QString MsgArchiveSansNomIllisible();    // "%s": why
QString MsgEntreeIllisible();           // "%s": the entry, "%s": the archive, "%s": why
QString MsgEntreeSansNomIllisible();    // "%s": the entry, "%s": why
QString MsgPasUneArchive();
QString MsgLectureImpossible();
QString MsgEntreeNonEcrite();           // "%s": the entry
QString MsgEntreeDepasseSaTaille();     // "%s": the size it declares
QString MsgArchiveMultiVolume();
QString MsgArchiveZip64();
QString MsgRepertoireAbime();
QString MsgTropDEntrees();
QString MsgEntreeInconnue();
QString MsgEntreeChiffree();
QString MsgMethodeInconnue();
QString MsgEntreeTropGrande();
QString MsgEntreeAbimee();
QString MsgControleFaux();

} // namespace orv::archives
