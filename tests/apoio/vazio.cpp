// Nothing: the target only exists to precompile the headers the tests share.
