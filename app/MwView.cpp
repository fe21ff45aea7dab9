#include "app/MwView.h"

#include "app/MwDocument.h"

MwView::MwView(MwDocument& document) : document(document) { document.AttachView(this); }

MwView::~MwView() { document.DetachView(this); }

QString MwView::Caption() const { return QString("%1 - [%2]").arg(Title(), document.Title()); }
