#pragma once
// The formats of timetable base files: new files are written in the current single-file format
// (TSupFormatterSMPMonoFichier); reading tries, in order, the old ".smp" multi-file format,
// the multi-file storage with a header and counter, the multi-file storage without header, the
// current single-file format and the previous single-file format. The first that recognises
// the file reads it. Every format belongs to the product PSX_OV.
//
//   net->AffecterListeNetFormatterClass(IPtr<IListeNetFormatterClass>(CreerPartage<TListeNetFormatterClassOV>()));

#include "core/serialisation/NetFormatter.h"

namespace orv {

class TListeNetFormatterClassOV : public TListeNetFormatterClass
{
public:
    using TListeNetFormatterClass::TListeNetFormatterClass;

protected:
    void InitialiserFormatters() override;
};

} // namespace orv
