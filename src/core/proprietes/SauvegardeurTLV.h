#pragma once
// Writes a property tree to a byte stream as type-length-value records and reads it back.
// One block per tree level, little-endian:
//
//   "TLVtlv"  count:int32  { nameLength:int32 name:utf8 kind:uint8 [size:int32] value }*count
//
// A sub-tree (kind 6) has no size: its nested block follows the kind byte. A reader skips
// values of a known kind whose size it does not expect, and counts entries of unknown kind.
// Every count, size and name length read is checked against the bytes left in the stream
// before anything is allocated.

#include "core/outils/LimitesLecture.h"
#include "core/proprietes/Proprietes.h"

#include <QByteArray>

class QIODevice;

namespace orv {

ORV_DECLARER_EXCEPTION(EExceptionSauvegardeurTLV, EExceptionSauvegardeur)

class TSauvegardeurTLV : public TSauvegardeur
{
public:
    // The stream is not owned; it must be open (random access for reading).
    explicit TSauvegardeurTLV(QIODevice* AStream) : FSTream(AStream) {}

    // Empties AProps and reads one block (with its nested blocks) from the stream's position.
    // Answers the number of entries of unknown kind met. A malformed block raises
    // EExceptionSauvegardeurTLV, a stream ending inside it EReadError; entries already read
    // stay in AProps.
    int Lire(TProprietes& AProps) override;
    // Writes one block at the stream's position; a missing tree writes nothing, a tree deeper
    // than ProfondeurMaximale (the readers' rule) raises EExceptionSauvegardeur and writes
    // nothing.
    void Ecrire(const TProprietes* AProps) override;
    void Rewind() override;

    static void EcrireTLV(const TProprietes* AProps, QIODevice* AStream);
    static int LireTLV(TProprietes& AProps, QIODevice* AStream);
    static int MettreAJourTLV(TProprietes& APropsRef, QIODevice* AStream, TProprietes* APropsInconnues);

    // Deepest tree a reader accepts, nested blocks and the segments of dotted names counted
    // together: deeper entries are taken for corruption.
    static constexpr int ProfondeurMaximale = ProfondeurMaxArbres;

private:
    QIODevice* FSTream;

    // AProfondeur: the levels above the block's entries (0 for the first block).
    int LireBloc(TProprietes& AProps, int AProfondeur);
    void EcrireBloc(const TProprietes* AProps);
};

} // namespace orv
