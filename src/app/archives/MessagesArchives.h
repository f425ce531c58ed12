#pragma once
// The texts of the archive commands: each translation key's text, or its French text when the
// language module does not know the key; the fixed texts of the zip reader's failures.

#include <QString>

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
QString MsgCheminInterdit();            // "%s": the entry
QString MsgDossierNonCree();            // "%s": the folder
QString MsgFichierNonEcrit();           // "%s": the file, "%s": why
QString MsgArchiveSansBase();           // "%s": the archive

// Failures of the zip reader.
QString MsgArchiveNonOuverte();         // "%s": the archive, "%s": why
QString MsgArchiveIllisible();          // "%s": the archive, "%s": why
QString MsgArchiveSansNomIllisible();    // "%s": why
QString MsgEntreeIllisible();           // "%s": the entry, "%s": the archive, "%s": why
QString MsgEntreeSansNomIllisible();    // "%s": the entry, "%s": why
QString MsgPasUneArchive();
QString MsgLectureImpossible();
QString MsgEcritureImpossible();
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
